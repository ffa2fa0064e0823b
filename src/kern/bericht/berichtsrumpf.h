// The report body: the line groups of the result, written through the print primitives of a
// Berichtsziel. The same body serves the result page, the printer and the project file's text
// part; the three differ only in the options below.
#pragma once

#include <functional>

#include "kern/anlagendaten.h"
#include "kern/bericht/berichtsziel.h"
#include "kern/nachweiseingaben.h"

struct Berichtsoptionen {
  // The heating-surface block with the shares and the water content, and an empty line after it.
  bool heizflaechenblock = true;
  // The letter in the middle column of the table's second head line: 'd' or 't'.
  char kopfbuchstabe = 'd';
  // Runs after the blocks of every case row that applies (the printer ends its document there).
  std::function<void()> nachFall;
  // The remark line under the table when the catalogue vessel fails (see Berichtsvermerk), and
  // an empty line after it. What the engineer reads and hands on says so; the project file's
  // text part keeps the lines it has always had.
  bool vermerk = false;
  // What the cross-check window set for the project: the remark judges the vessel with them.
  Nachweiseingaben nachweis = {};
};

// Options of the result page: no heating-surface block, " d ", nothing after a case, the remark.
inline Berichtsoptionen BildschirmOptionen() { return {false, 'd', {}, true}; }
// Options of the project file's text part: heating-surface block, " t ", nothing after a case,
// no remark.
inline Berichtsoptionen TextOptionen() { return {true, 't', {}, false}; }

// Writes the body for the record into the sink. A record without a temperature step (TempIndex
// outside 1 to 9) shows 0 as its expansion coefficient.
void Berichtsrumpf(Berichtsziel& ziel, const Anlagendaten& daten, const Berichtsoptionen& optionen);
