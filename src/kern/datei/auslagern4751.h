// The data block of a project file as lines of text: the project texts and the saved fields of
// the plant record, each number with the bounds of what a calculation can store there. Writer and
// reader walk one list of field lines; kern/datei/projektdatei puts the block into a whole file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "kern/fehlschlag.h"
#include "kern/projekt.h"

// The data block: the eleven project texts, the flags, the shares, the temperature step, the
// fourteen values, the open-plant line (open plant only) and the air-inlet line. A value that no
// calculation stores is refused, as the reader would refuse it.
Ergebnis<std::vector<std::string>> SchreibeDatenblock(const Projekt& projekt);

// A data block read back: the project texts and a copy of the record with the saved fields
// replaced, and the number of lines the block took.
struct Datenblock {
  Projekt projekt;
  std::size_t zeilen = 0;
};

// Reads the data block from the start of `zeilen`. Fields that the file does not hold keep the
// values of `bisher`. A value that no calculation stores (a number beyond what the input form's
// limits lead to, a flag other than "J", a valve size not in the tables) is refused with its line
// and field.
Ergebnis<Datenblock> LeseDatenblock(const std::vector<std::string>& zeilen,
                                    const Anlagendaten& bisher);
