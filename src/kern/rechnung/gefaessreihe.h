// A series of diaphragm vessels that can be bought: nominal sizes, each with its pressure rating
// PS and the pre-pressure it leaves the factory with. A generic series ships with the program; a
// supplier's series can replace it. From the series the cross-check proposes the smallest vessel
// that holds VN,min and stands the set pressure, or beyond the largest size several equal vessels
// in parallel.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kern/rechnung/gegenpruefung.h"

struct Reihengefaess {
  double nenninhalt = 0;     // VN, litres
  double ps = 0;             // PS, bar: the highest pressure the vessel is rated for
  double werksvordruck = 0;  // bar: the pre-pressure it is delivered with

  bool operator==(const Reihengefaess&) const = default;
};

struct Gefaessreihe {
  // Ordered by nominal size, then by PS.
  std::vector<Reihengefaess> gefaesse;
  // Where the series comes from, as the window names it ("mitgelieferte Reihe", a file's path).
  std::string herkunft;
};

// The series that ships with the program: generic sizes, no maker's.
const Gefaessreihe& MitgelieferteGefaessreihe();

struct Gefaessvorschlag {
  Reihengefaess gefaess;
  int anzahl = 1;  // equal vessels in parallel, all with the same pre-pressure
  // The factory pre-pressure differs from the one to set: it must be changed before filling.
  bool vordruckAendern = false;

  double gesamtinhalt() const { return anzahl * gefaess.nenninhalt; }
  bool operator==(const Gefaessvorschlag&) const = default;
};

// The smallest vessel of the series with VN ≥ VN,min (as rounded up) and PS ≥ the set pressure;
// where no single size is large enough, the largest size that stands the set pressure as often
// as needed in parallel. Nothing where the check found no vessel possible or no size of the
// series stands the set pressure.
std::optional<Gefaessvorschlag> SchlageGefaessVor(const Gefaessreihe& reihe,
                                                  const Gegenpruefung& pruefung);
