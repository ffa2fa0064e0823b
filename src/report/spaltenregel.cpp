#include "report/spaltenregel.h"

Spaltenschritt SpaltenSchritt(int aktuell, int ziel) {
  // Columns start at 1; a move to column 0 or below goes to the start of the line.
  if (ziel < 1) ziel = 1;
  if (aktuell <= ziel) return {false, ziel - aktuell};
  return {true, ziel - 1};
}

std::size_t Zeichenzahl(std::string_view utf8) {
  std::size_t zahl = 0;
  for (char c : utf8) {
    // Continuation bytes of a multi-byte sequence start with the bits 10.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++zahl;
  }
  return zahl;
}
