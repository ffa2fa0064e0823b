#include "kern/bericht/spaltenregel.h"

Spaltenschritt SpaltenSchritt(int aktuell, int ziel) {
  // Columns start at 1; a move to column 0 or below goes to the start of the line.
  if (ziel < 1) ziel = 1;
  if (aktuell <= ziel) return {false, ziel - aktuell};
  return {true, ziel - 1};
}
