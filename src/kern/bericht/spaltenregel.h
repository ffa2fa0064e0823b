// The column-move rule of the report, for sinks that count their position in characters: a move
// to a column already passed starts a new line. A column is one character, not one byte, so "ä"
// takes one column like "a" (Zeichenzahl in kern/zeichen.h).
#pragma once

// What a move from column `aktuell` to column `ziel` (both counted from 1) does: end the line
// first or not, then write `blanks` blanks.
struct Spaltenschritt {
  bool zeilenende = false;
  int blanks = 0;
};

Spaltenschritt SpaltenSchritt(int aktuell, int ziel);
