// A supplier's vessel series as a plain text file: one vessel a line, "Nenninhalt;PS;Vordruck",
// in UTF-8, with comments and an optional header line (docs/gefaessreihe.md describes it for the
// engineer). The reader checks every line and names the first fault with its line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "kern/fehlschlag.h"
#include "kern/rechnung/gefaessreihe.h"

// No series comes anywhere near this; a larger file is not read.
inline constexpr std::size_t kReihendateiHoechstens = 64 * 1024;

// The sensible ranges of a vessel of the series.
inline constexpr double kNenninhaltVon = 1;  // litres
inline constexpr double kNenninhaltBis = 10000;
inline constexpr double kPsVon = 0.5;  // bar
inline constexpr double kPsBis = 30;

// The series the text holds, ordered by nominal size and then by PS, with `herkunft` as its
// origin; or why not: each faulty line named in a line of its own ("Zeile 7: …"), up to ten, then
// how many more there are.
Ergebnis<Gefaessreihe> LeseGefaessreihe(std::string_view text, std::string herkunft);
