// The commissioning and maintenance sheet of a closed plant as texts: what the installer builds
// in and sets, the fields he fills in at commissioning, and what the operator has checked later
// on, with the inspections the German rules for pressure equipment ask for. The printed page
// draws these texts; they follow the cross-check of the same project and inputs.
#pragma once

#include <string>
#include <vector>

#include "kern/nachweiseingaben.h"
#include "kern/projekt.h"
#include "kern/rechnung/gefaessreihe.h"

// A heading with its lines; a line may be longer than the page is wide and is broken there.
struct Blattabschnitt {
  std::string titel;
  std::vector<std::string> zeilen;

  bool operator==(const Blattabschnitt&) const = default;
};

// A field left blank for a value measured or written in by hand, with its unit ("" for none).
struct Messfeld {
  std::string bezeichnung;
  std::string einheit;

  bool operator==(const Messfeld&) const = default;
};

struct Wartungsblatt {
  // The plant, its vessels and what is set at commissioning.
  std::vector<Blattabschnitt> abschnitte;
  std::vector<Messfeld> messfelder;
  // The checks of maintenance and the inspections by law, after the fields.
  std::vector<Blattabschnitt> pruefungen;
  // Where the inspections' rules are published.
  std::string quelle;
};

inline constexpr char kWartungsblattTitel[] = "Inbetriebnahme- und Wartungsblatt";

// The sheet of the project with the cross-check window's inputs `eingaben`. The vessel to build in
// is the one chosen from the series `reihe`, else the series' proposal; the fill pressures are
// those of that vessel. Numbers take the decimal separator `dezimal`. An open plant has no
// diaphragm vessel: its sheet says so and nothing else.
Wartungsblatt SchreibeWartungsblatt(const Projekt& projekt, const Nachweiseingaben& eingaben,
                                    char dezimal,
                                    const Gefaessreihe& reihe = MitgelieferteGefaessreihe());
