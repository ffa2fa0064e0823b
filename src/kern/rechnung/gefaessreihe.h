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

// More equal vessels than this in parallel are no sensible proposal (and the count stays far
// from any limit of an int, however small pe − p0 makes VN,min).
inline constexpr int kParallelHoechstens = 100;

struct Gefaessvorschlag {
  Reihengefaess gefaess;
  int anzahl = 1;  // equal vessels in parallel, all with the same pre-pressure
  // The factory pre-pressure differs from the one to set, both as shown to 0.01 bar: it must be
  // changed before filling.
  bool vordruckAendern = false;

  double gesamtinhalt() const { return anzahl * gefaess.nenninhalt; }
  bool operator==(const Gefaessvorschlag&) const = default;
};

// The smallest vessel of the series with VN ≥ VN,min (as rounded up) and PS ≥ the set pressure,
// the lower PS where two stand it; where no single size is large enough, the largest size that
// stands the set pressure as often as needed in parallel. Nothing where the check found no vessel
// possible, no size of the series stands the set pressure, or more than kParallelHoechstens
// vessels would be needed.
std::optional<Gefaessvorschlag> SchlageGefaessVor(const Gefaessreihe& reihe,
                                                  const Gegenpruefung& pruefung);

// How many vessels of `nenninhalt` litres in parallel hold VN,min as rounded up: the fewest n with
// n · VN ≥ VN,min, the comparison the verdict makes. Nothing where no vessel is possible or more
// than kParallelHoechstens would be needed.
std::optional<int> ParallelNoetig(double nenninhalt, const Gegenpruefung& pruefung);

// The vessel the engineer chose (pruefung.ein.nachweis.serienGefaess) as the series holds it, as
// often in parallel as VN,min asks, whatever its PS; nothing while none is chosen, where the series
// has no vessel of that size and PS, where no vessel is possible or too many would be needed.
std::optional<Gefaessvorschlag> GewaehltesGefaess(const Gefaessreihe& reihe,
                                                  const Gegenpruefung& pruefung);

// The factory pre-pressure differs from the pre-pressure to set as both are shown, to 0.01 bar.
bool VordruckAendern(double werksvordruck, const Gegenpruefung& pruefung);
