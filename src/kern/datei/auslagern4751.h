// The project file as lines of text: the data block with the project texts and the saved fields
// of the plant record, the text report, and a closing line. Writing and reading are pure
// transformations; turning the lines into bytes and files is the Qt layer's job.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kern/projekt.h"

// The line after the text report. No reader looks at it.
inline constexpr std::string_view kSchlusszeile = "True";

// The text viewer holds no more characters than this; a longer text part is refused.
inline constexpr std::size_t kTextteilHoechstens = 65000;

// Lines to write, or the reason why the project cannot be written so that it reads back
// unchanged.
struct Zeilenergebnis {
  std::vector<std::string> zeilen;
  std::optional<std::string> fehler;
};

// The data block: the eleven project texts, the flags, the shares, the temperature step, the
// fourteen values, the open-plant line (open plant only) and the air-inlet line. A value that no
// calculation stores is refused, as the reader would refuse it.
Zeilenergebnis SchreibeDatenblock(const Projekt& projekt);

// A data block read back: the project texts and a copy of the record with the saved fields
// replaced, and the number of lines the block took.
struct Datenblock {
  Projekt projekt;
  std::size_t zeilen = 0;
};

struct DatenblockErgebnis {
  std::optional<Datenblock> block;
  std::string fehler;  // why the lines hold no data block, when `block` is empty
};

// Reads the data block from the start of `zeilen`. Fields that the file does not hold keep the
// values of `bisher`. A value that no calculation stores (a number beyond what the input form's
// limits lead to, a flag other than "J", a valve size not in the tables) is refused with its line
// and field.
DatenblockErgebnis LeseDatenblock(const std::vector<std::string>& zeilen,
                                  const Anlagendaten& bisher);

// The whole file: data block, text report with the given decimal separator, closing line.
Zeilenergebnis SchreibeProjektdatei(const Projekt& projekt, char dezimal);

// A file read: the project it holds and its text part for the viewer, each line followed by
// CR LF; or why it was refused.
struct Ladeergebnis {
  std::optional<Projekt> projekt;
  std::string text;
  std::string fehler;    // why the file was refused, when `projekt` is empty
  bool zuGross = false;  // refused because its text part is longer than the viewer holds
};

// Reads a whole file. All or nothing: either everything is read or nothing is returned; nothing
// is thrown. Fields that the file does not hold keep the values of `bisher`, except the open
// vessel's content: for an open plant it is worked out again from the loaded values, so a printed
// report agrees with the text part; the bounds of the data block keep it finite and in the
// report's number form.
Ladeergebnis LeseProjektdatei(const std::vector<std::string>& zeilen, const Anlagendaten& bisher);

// Loads a whole file into the caller's project: on success the project texts and the record are
// replaced and `text` receives the text part; on failure nothing changes and the result holds the
// reason.
Ladeergebnis ProjektLaden(const std::vector<std::string>& zeilen, Projekt& projekt,
                          std::string& text);
