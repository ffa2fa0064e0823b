// The column-move rule of the report, for sinks that count their position in characters: a move
// to a column already passed starts a new line. Texts are UTF-8, and a column is one character,
// not one byte, so "ä" takes one column like "a".
#pragma once

#include <cstddef>
#include <string_view>

// What a move from column `aktuell` to column `ziel` (both counted from 1) does: end the line
// first or not, then write `blanks` blanks.
struct Spaltenschritt {
  bool zeilenende = false;
  int blanks = 0;
};

Spaltenschritt SpaltenSchritt(int aktuell, int ziel);

// The number of characters (code points) of a UTF-8 text.
std::size_t Zeichenzahl(std::string_view utf8);
