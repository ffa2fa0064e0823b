// The project file as lines of text: the data block with the project texts and the saved fields
// of the plant record, the text report, and a closing line. Writing and reading are pure
// transformations; turning the lines into bytes and files is the Qt layer's job.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/anlagendaten.h"
#include "project/persdat.h"

// The line after the text report. No reader looks at it; it keeps the files alike with those of
// earlier versions of the program.
inline constexpr std::string_view kSchlusszeile = "True";

// The text viewer holds no more characters than this; a longer text part is refused.
inline constexpr std::size_t kTextteilHoechstens = 65000;

// The lines of a file's bytes: split at CR LF or a lone LF; a last line without line end counts
// as well. A lone CR is no line end and stays in its line.
std::vector<std::string> TeileZeilen(std::string_view bytes);

// Lines to write, or the reason why the record and texts cannot be written so that they read
// back unchanged.
struct Zeilenergebnis {
  std::vector<std::string> zeilen;
  std::optional<std::string> fehler;
};

// The data block: the eleven project texts, the flags, the shares, the temperature step, the
// fourteen values, the open-plant line (open plant only) and the air-inlet line.
Zeilenergebnis SchreibeDatenblock(const Anlagendaten& daten, const PersDat& persDat);

// A data block read back: the project texts, a copy of the record with the saved fields
// replaced, and the number of lines the block took.
struct Datenblock {
  PersDat persDat;
  Anlagendaten daten;
  std::size_t zeilen = 0;
};

struct DatenblockErgebnis {
  std::optional<Datenblock> block;
  std::string fehler;  // why the lines hold no data block, when `block` is empty
};

// Reads the data block from the start of `zeilen`. Fields that the file does not hold keep the
// values of `bisher`.
DatenblockErgebnis LeseDatenblock(const std::vector<std::string>& zeilen,
                                  const Anlagendaten& bisher);

// The whole file: data block, text report with the given decimal separator, closing line.
Zeilenergebnis SchreibeProjektdatei(const Anlagendaten& daten, const PersDat& persDat,
                                    char dezimal);

// A loaded project: what replaces the project texts and the record, and the text part for the
// viewer, each line followed by CR LF.
struct Projekt {
  PersDat persDat;
  Anlagendaten daten;
  std::string text;
};

struct Ladeergebnis {
  std::optional<Projekt> projekt;
  std::string fehler;    // why the file was refused, when `projekt` is empty
  bool zuGross = false;  // refused because its text part is longer than the viewer holds
};

// Reads a whole file. All or nothing: either everything is read or the caller's values stay as
// they are; nothing is thrown. The file does not hold the open vessel's content; for an open
// plant it is worked out again from the loaded values, so a printed report agrees with the text
// part.
Ladeergebnis LeseProjektdatei(const std::vector<std::string>& zeilen, const Anlagendaten& bisher);

// Loads a whole file into the caller's values: on success the project texts and the record are
// replaced and `text` receives the text part; on failure nothing changes and the result holds the
// reason.
Ladeergebnis ProjektLaden(const std::vector<std::string>& zeilen, Anlagendaten& daten,
                          PersDat& persDat, std::string& text);
