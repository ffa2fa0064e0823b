#include "kern/datei/windows1252.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// The characters of the bytes 0x80 to 0x9F; 0 where the byte is undefined. Every other byte
// stands for the character of the same number (ISO 8859-1).
constexpr std::array<char16_t, 32> kZeichen80bis9F = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,       // 0x88
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,  // 0x98
};

// The byte of a character, or nothing.
std::optional<unsigned char> Byte(char32_t zeichen) {
  if (zeichen < 0x80 || (zeichen >= 0xA0 && zeichen <= 0xFF)) {
    return static_cast<unsigned char>(zeichen);
  }
  for (std::size_t i = 0; i < kZeichen80bis9F.size(); ++i) {
    if (kZeichen80bis9F[i] != 0 && kZeichen80bis9F[i] == zeichen) {
      return static_cast<unsigned char>(0x80 + i);
    }
  }
  return std::nullopt;
}

// The character of a byte, or 0 for an undefined one (byte 0 itself is NUL, defined).
char32_t Zeichen(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kZeichen80bis9F[byte - 0x80];
  return byte;
}

void SchreibeUtf8(char32_t zeichen, std::string& ziel) {
  if (zeichen < 0x80) {
    ziel += static_cast<char>(zeichen);
  } else if (zeichen < 0x800) {
    ziel += static_cast<char>(0xC0 | (zeichen >> 6));
    ziel += static_cast<char>(0x80 | (zeichen & 0x3F));
  } else {
    // Every character of the code page lies below U+10000.
    ziel += static_cast<char>(0xE0 | (zeichen >> 12));
    ziel += static_cast<char>(0x80 | ((zeichen >> 6) & 0x3F));
    ziel += static_cast<char>(0x80 | (zeichen & 0x3F));
  }
}

// The next code point of a UTF-8 text from `i` on, or nothing for a malformed sequence.
std::optional<char32_t> LiesUtf8(std::string_view text, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char erstes = byte(i);
  std::size_t folgende = 0;
  char32_t zeichen = 0;
  if (erstes < 0x80) {
    ++i;
    return erstes;
  } else if ((erstes & 0xE0) == 0xC0) {
    folgende = 1;
    zeichen = erstes & 0x1F;
  } else if ((erstes & 0xF0) == 0xE0) {
    folgende = 2;
    zeichen = erstes & 0x0F;
  } else if ((erstes & 0xF8) == 0xF0) {
    folgende = 3;
    zeichen = erstes & 0x07;
  } else {
    return std::nullopt;
  }
  if (i + folgende >= text.size()) return std::nullopt;
  for (std::size_t k = 1; k <= folgende; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return std::nullopt;
    zeichen = (zeichen << 6) | (byte(i + k) & 0x3F);
  }
  i += folgende + 1;
  return zeichen;
}

// True when the bytes are UTF-8 throughout.
bool IstUtf8(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    if (!LiesUtf8(bytes, i)) return false;
  }
  return true;
}

// True when the bytes are UTF-8 as the standard has it (the shortest form of each character, no
// surrogate halves, nothing beyond U+10FFFF) and hold at least one character of more than one
// byte. In Windows-1252 such a file would have every letter beyond ASCII followed by one to three
// of the bytes 0x80 to 0xBF (punctuation, symbols, no letter of German): "Ã¼" for "ü". German
// project texts practically never do that, while UTF-8 files from other programs are common, so
// such a file is taken for UTF-8. A file this program writes never is: its report holds
// "beträgt" and other words whose letter stands before an ASCII byte, which UTF-8 never has.
bool IstMehrbyteUtf8(std::string_view bytes) {
  bool mehrbyte = false;
  for (std::size_t i = 0; i < bytes.size();) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b < 0x80) {
      ++i;
      continue;
    }
    std::size_t folgende = 0;
    unsigned char unten = 0x80;
    unsigned char oben = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) {
      folgende = 1;
    } else if (b >= 0xE0 && b <= 0xEF) {
      folgende = 2;
      // No overlong form, no surrogate half.
      if (b == 0xE0) unten = 0xA0;
      if (b == 0xED) oben = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      folgende = 3;
      // No overlong form, nothing beyond U+10FFFF.
      if (b == 0xF0) unten = 0x90;
      if (b == 0xF4) oben = 0x8F;
    } else {
      return false;
    }
    if (i + folgende >= bytes.size()) return false;
    const auto zweites = static_cast<unsigned char>(bytes[i + 1]);
    if (zweites < unten || zweites > oben) return false;
    for (std::size_t k = 2; k <= folgende; ++k) {
      if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
    }
    mehrbyte = true;
    i += folgende + 1;
  }
  return mehrbyte;
}

// True when the bytes begin as UTF-16 text of Latin letters begins: a zero byte in almost every
// other place, the high byte of each character, and hardly one in the places between.
bool BeginntWieUtf16(std::string_view bytes) {
  const std::size_t laenge = std::min<std::size_t>(bytes.size(), 64);
  if (laenge < 4) return false;
  std::size_t null[2] = {0, 0};
  for (std::size_t i = 0; i < laenge; ++i) {
    if (bytes[i] == '\0') ++null[i % 2];
  }
  const std::size_t paare = laenge / 2;
  return (null[0] * 4 >= paare * 3 && null[1] * 4 <= paare) ||
         (null[1] * 4 >= paare * 3 && null[0] * 4 <= paare);
}

// The encoding a file's bytes show that is not Windows-1252, or nothing. A byte-order mark opens
// a text in UTF-8 or UTF-16; UTF-8 also shows in characters of several bytes, see above. Without
// one, UTF-16 shows in its line ends, a CR followed by a zero byte (CR LF in either byte order) or
// a zero byte before LF, where the file begins as UTF-16 does. A file written as Windows-1252 never
// holds either pair, since every CR it holds comes right before an LF and every LF right after a
// CR.
std::optional<std::string> FremdeKodierung(std::string_view bytes) {
  using namespace std::string_view_literals;
  if (bytes.starts_with("\xEF\xBB\xBF"sv)) return "UTF-8 mit Byte-Reihenfolge-Marke";
  if (bytes.starts_with("\xFF\xFE"sv)) return "UTF-16 (Little Endian)";
  if (bytes.starts_with("\xFE\xFF"sv)) return "UTF-16 (Big Endian)";
  const bool zeilenenden = bytes.find("\r\0"sv) != std::string_view::npos ||
                           bytes.find("\0\n"sv) != std::string_view::npos;
  if (zeilenenden && BeginntWieUtf16(bytes)) return "UTF-16";
  if (IstMehrbyteUtf8(bytes)) return "UTF-8";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> AlsWindows1252(std::string_view utf8) {
  std::string bytes;
  bytes.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const std::optional<char32_t> zeichen = LiesUtf8(utf8, i);
    if (!zeichen) return std::nullopt;
    const std::optional<unsigned char> byte = Byte(*zeichen);
    if (!byte) return std::nullopt;
    bytes += static_cast<char>(*byte);
  }
  return bytes;
}

std::optional<std::string> AusWindows1252(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size() + bytes.size() / 8);
  for (char byte : bytes) {
    const unsigned char b = static_cast<unsigned char>(byte);
    const char32_t zeichen = Zeichen(b);
    if (zeichen == 0 && b != 0) return std::nullopt;
    SchreibeUtf8(zeichen, text);
  }
  return text;
}

std::vector<std::string> TeileZeilen(std::string_view bytes) {
  std::vector<std::string> zeilen;
  std::size_t anfang = 0;
  while (anfang < bytes.size()) {
    const std::size_t lf = bytes.find('\n', anfang);
    std::size_t ende = lf == std::string_view::npos ? bytes.size() : lf;
    const std::size_t naechste = lf == std::string_view::npos ? bytes.size() : lf + 1;
    if (lf != std::string_view::npos && ende > anfang && bytes[ende - 1] == '\r') --ende;
    zeilen.emplace_back(bytes.substr(anfang, ende - anfang));
    anfang = naechste;
  }
  return zeilen;
}

Ergebnis<std::string> ZeilenAlsBytes(const std::vector<std::string>& zeilen) {
  std::string bytes;
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    std::optional<std::string> zeile = AlsWindows1252(zeilen[i]);
    if (!zeile) {
      return Fehlschlag{
          {},
          "Zeile " + std::to_string(i + 1) +
              " enthält ein Zeichen, das in Windows-1252 nicht geschrieben werden kann."};
    }
    bytes += *zeile;
    bytes += "\r\n";
  }
  return bytes;
}

Ergebnis<std::vector<std::string>> BytesAlsZeilen(std::string_view bytes) {
  if (const std::optional<std::string> kodierung = FremdeKodierung(bytes)) {
    return Fehlschlag{{},
                      "Die Datei ist in " + *kodierung +
                          " geschrieben; eine Projektdatei ist in Windows-1252 geschrieben."};
  }
  // CR and LF are single bytes in Windows-1252, so the bytes split as they stand.
  std::vector<std::string> zeilen = TeileZeilen(bytes);
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    const std::string nummer = "Zeile " + std::to_string(i + 1);
    // What is left of a CR in a line is one without its LF: a line end of its own, as some
    // programs write them, which would run the lines of the data block together.
    if (zeilen[i].find('\r') != std::string::npos) {
      return Fehlschlag{
          {}, nummer + " endet mit CR ohne LF; die Zeilen einer Projektdatei enden mit CR LF."};
    }
    std::optional<std::string> text = AusWindows1252(zeilen[i]);
    if (!text) {
      // Such bytes are common in UTF-8, which a Windows-1252 text of the code page's own letters
      // hardly ever is; the hint is only given where the whole file reads as UTF-8.
      return Fehlschlag{{},
                        nummer + " enthält ein Byte, das in Windows-1252 für kein Zeichen steht" +
                            (IstUtf8(bytes) ? "; die Datei ist wohl in UTF-8 geschrieben, eine "
                                              "Projektdatei in Windows-1252."
                                            : ".")};
    }
    zeilen[i] = std::move(*text);
  }
  return zeilen;
}
