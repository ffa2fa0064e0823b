// The bytes of a project file: Windows-1252, every line ended by CR LF. The conversion is a table
// of the code page's own, so that reading and writing need no codec of the platform. Texts in
// memory are UTF-8. The five bytes Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// stand for no character, and a character the code page has no byte for cannot be written.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kern/fehlschlag.h"

// One line of UTF-8 text as Windows-1252 bytes; nothing when the text holds a character the code
// page has no byte for, or is no valid UTF-8.
std::optional<std::string> AlsWindows1252(std::string_view utf8);

// Windows-1252 bytes as UTF-8 text; nothing when a byte stands for no character.
std::optional<std::string> AusWindows1252(std::string_view bytes);

// The lines of a file's bytes: split at CR LF or a lone LF; a last line without line end counts
// as well. A lone CR is no line end and stays in its line.
std::vector<std::string> TeileZeilen(std::string_view bytes);

// UTF-8 lines as Windows-1252 bytes, CR LF after every line. A character without a byte is an
// error, never a substitute; the reason names the line (counted from 1).
Ergebnis<std::string> ZeilenAlsBytes(const std::vector<std::string>& zeilen);

// Windows-1252 bytes as UTF-8 lines, split as TeileZeilen splits them. Bytes in another encoding
// are refused naming it: a byte-order mark of UTF-8 or UTF-16, or line ends of UTF-16. So is a CR
// without its LF, named as a line end, and a byte that stands for no character, with a hint where
// the whole file reads as UTF-8. So is a file that is valid UTF-8 and holds characters of more
// than one byte; one of ASCII alone reads the same either way.
Ergebnis<std::vector<std::string>> BytesAlsZeilen(std::string_view bytes);
