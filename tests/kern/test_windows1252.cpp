// The bytes of a project file: the Windows-1252 table in both directions, the lines with CR LF,
// and the refusals that name their line. The table needs no codec of the platform, so the same
// tests run wherever the core runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kern/datei/windows1252.h"

#if __has_include(<iconv.h>) && !defined(_WIN32)
#include <iconv.h>
#define VARNEKO_MIT_ICONV 1
#endif

namespace {

using Zeilen = std::vector<std::string>;

std::string Byte(int b) { return std::string(1, static_cast<char>(b)); }

TEST(Windows1252, LateinischEinsUndDieSonderzeichenDerZeile80) {
  // ASCII and 0xA0-0xFF are the characters of the same number.
  for (int b = 0; b < 0x80; ++b) EXPECT_EQ(AusWindows1252(Byte(b)), Byte(b)) << b;
  EXPECT_EQ(AusWindows1252("\xA0"), "\u00A0");
  EXPECT_EQ(AusWindows1252("\xB0\xB2\xDF\xE4\xFC\xDC\xFF"), "°²ßäüÜÿ");
  // The row 0x80-0x9F: a sample from its start, middle and end.
  EXPECT_EQ(AusWindows1252("\x80"), "€");
  EXPECT_EQ(AusWindows1252("\x84\x85\x8A"), "„…Š");
  EXPECT_EQ(AusWindows1252("\x93\x94\x96\x97"), "“”–—");
  EXPECT_EQ(AusWindows1252("\x99\x9E\x9F"), "™žŸ");
}

// True when Windows-1252 has a byte for the code point: its UTF-8 form is written as one byte.
bool InWindows1252(char32_t code) {
  std::string utf8;
  if (code < 0x80) {
    utf8 += static_cast<char>(code);
  } else if (code < 0x800) {
    utf8 += static_cast<char>(0xC0 | (code >> 6));
    utf8 += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    utf8 += static_cast<char>(0xE0 | (code >> 12));
    utf8 += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    utf8 += static_cast<char>(0x80 | (code & 0x3F));
  }
  const std::optional<std::string> byte = AlsWindows1252(utf8);
  return byte && byte->size() == 1;
}

TEST(Windows1252, FuenfBytesOhneZeichen) {
  for (int b : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
    EXPECT_FALSE(AusWindows1252("ab" + Byte(b))) << b;
    // Their control characters of the same number are no characters of the code page either.
    EXPECT_FALSE(InWindows1252(static_cast<char32_t>(b))) << b;
  }
}

TEST(Windows1252, JedesDefinierteByteHinUndZurueck) {
  int definiert = 0;
  for (int b = 0; b < 256; ++b) {
    const std::optional<std::string> text = AusWindows1252(Byte(b));
    if (!text) continue;
    ++definiert;
    EXPECT_EQ(AlsWindows1252(*text), Byte(b)) << b;
  }
  EXPECT_EQ(definiert, 251);
}

TEST(Windows1252, ZeichenOhneByteWerdenNichtGeschrieben) {
  for (const char* text : {"Ł", "Ω = 1", "a → b", "😀", "\u0081", "\uFFFD"}) {
    EXPECT_FALSE(AlsWindows1252(text)) << text;
  }
  // Broken UTF-8: a lead byte without its continuation, a lone continuation byte.
  EXPECT_FALSE(AlsWindows1252("\xC3"));
  EXPECT_FALSE(AlsWindows1252("a\x80"));
  EXPECT_EQ(AlsWindows1252("Größe € 0-120°C cm²"),
            "Gr\xF6\xDF"
            "e \x80 0-120\xB0"
            "C cm\xB2");
}

#ifdef VARNEKO_MIT_ICONV
// The C library's own table agrees for every character of the Basic Multilingual Plane.
TEST(Windows1252, WieDieTabelleDerCBibliothek) {
  iconv_t nach = iconv_open("CP1252", "UTF-32LE");
  if (nach == reinterpret_cast<iconv_t>(-1)) GTEST_SKIP() << "no CP1252 in this C library";
  int abweichungen = 0;
  for (char32_t code = 1; code <= 0xFFFF; ++code) {
    if (code >= 0xD800 && code <= 0xDFFF) continue;
    char ein[4] = {static_cast<char>(code & 0xFF), static_cast<char>((code >> 8) & 0xFF), 0, 0};
    char aus[8];
    char* e = ein;
    char* a = aus;
    std::size_t eLaenge = sizeof ein;
    std::size_t aLaenge = sizeof aus;
    iconv(nach, nullptr, nullptr, nullptr, nullptr);
    const bool kodierbar = iconv(nach, &e, &eLaenge, &a, &aLaenge) != static_cast<std::size_t>(-1);
    if (kodierbar != InWindows1252(code)) ++abweichungen;
  }
  iconv_close(nach);
  EXPECT_EQ(abweichungen, 0);
}
#endif

TEST(Dateibytes, ZeilenMitCrLf) {
  const Zeilen zeilen = {"ä ü Ü 0-120°C cm²", "", "x"};
  const Ergebnis<std::string> kodiert = ZeilenAlsBytes(zeilen);
  ASSERT_TRUE(kodiert) << kodiert.grund();
  EXPECT_EQ(*kodiert,
            "\xE4 \xFC \xDC 0-120\xB0"
            "C cm\xB2\r\n\r\nx\r\n");
  const Ergebnis<Zeilen> gelesen = BytesAlsZeilen(*kodiert);
  ASSERT_TRUE(gelesen) << gelesen.grund();
  EXPECT_EQ(*gelesen, zeilen);
}

TEST(Dateibytes, VerweigerteZeileWirdGenannt) {
  const Ergebnis<std::string> kodiert = ZeilenAlsBytes({"gut", "auch gut", "Ω = 1"});
  ASSERT_FALSE(kodiert);
  EXPECT_NE(kodiert.grund().find("Zeile 3 "), std::string::npos) << kodiert.grund();

  const Ergebnis<Zeilen> gelesen = BytesAlsZeilen("gut\r\nauch\x9D gut\r\n");
  ASSERT_FALSE(gelesen);
  EXPECT_NE(gelesen.grund().find("Zeile 2 "), std::string::npos) << gelesen.grund();
}

// Bytes that are no project file's, refused with what they are: another encoding, CR alone as a
// line end, a byte without a character.
struct Fremdfall {
  const char* name;
  std::string bytes;
  std::string grund;
};

class FremdeBytes : public ::testing::TestWithParam<Fremdfall> {};

TEST_P(FremdeBytes, WerdenBenannt) {
  const Ergebnis<Zeilen> gelesen = BytesAlsZeilen(GetParam().bytes);
  ASSERT_FALSE(gelesen);
  EXPECT_EQ(gelesen.grund(), GetParam().grund);
}

using namespace std::string_literals;

const std::string kKodierung = " geschrieben; eine Projektdatei ist in Windows-1252 geschrieben.";
const std::string kCrAllein =
    " endet mit CR ohne LF; die Zeilen einer Projektdatei enden mit CR LF.";
const std::string kOhneZeichen = " enthält ein Byte, das in Windows-1252 für kein Zeichen steht";

INSTANTIATE_TEST_SUITE_P(
    Faelle, FremdeBytes,
    ::testing::Values(
        Fremdfall{"Utf8MitMarke",
                  "\xEF\xBB\xBF"
                  "4711\r\nJ\xC3\xBCrgens\r\n",
                  "Die Datei ist in UTF-8 mit Byte-Reihenfolge-Marke" + kKodierung},
        Fremdfall{"Utf16LeMitMarke",
                  "\xFF\xFE"
                  "4\0"
                  "7\0\r\0\n\0"s,
                  "Die Datei ist in UTF-16 (Little Endian)" + kKodierung},
        Fremdfall{"Utf16BeMitMarke",
                  "\xFE\xFF\0"
                  "4\0"
                  "7\0\r\0\n"s,
                  "Die Datei ist in UTF-16 (Big Endian)" + kKodierung},
        Fremdfall{"Utf16LeOhneMarke",
                  "4\0"
                  "7\0\r\0\n\0"
                  "M\0"s,
                  "Die Datei ist in UTF-16" + kKodierung},
        Fremdfall{"Utf16BeOhneMarke",
                  "\0"
                  "4\0"
                  "7\0\r\0\n\0M"s,
                  "Die Datei ist in UTF-16" + kKodierung},
        Fremdfall{"Utf16LfOhneMarke",
                  "4\0"
                  "7\0\n\0"
                  "M\0"s,
                  "Die Datei ist in UTF-16" + kKodierung},
        // A zero byte after a CR alone does not make a file UTF-16.
        Fremdfall{"CrNullOhneUtf16", "4711\r\nMeier\r\0x\r\n"s, "Zeile 2" + kCrAllein},
        // The whole file one line, were CR alone taken for no line end.
        Fremdfall{"NurCr", "4711\rMeier\r13.12.2026\r", "Zeile 1" + kCrAllein},
        Fremdfall{"CrInZeileDrei", "a\r\nb\r\nc\rd\r\n", "Zeile 3" + kCrAllein},
        Fremdfall{"CrAmEnde", "a\r\nb\r", "Zeile 2" + kCrAllein},
        // Ł is C5 81 in UTF-8; 0x81 stands for no character in Windows-1252, but the file is
        // named as what it is before that.
        Fremdfall{"Utf8MitBytesOhneZeichen",
                  "4711\r\n\xC5\x81\xC3\xB3"
                  "d\xC5\xBA\r\n",
                  "Die Datei ist in UTF-8" + kKodierung},
        // ü is C3 BC in UTF-8, and Windows-1252 would read "JÃ¼rgens" and "MÃ¼nchen".
        Fremdfall{"Utf8OhneMarke", "4711\r\nJ\xC3\xBCrgens\r\n80331 M\xC3\xBCnchen\r\n",
                  "Die Datei ist in UTF-8" + kKodierung},
        // € is E2 82 AC, 𝄞 F0 9D 84 9E.
        Fremdfall{"Utf8DreiUndVierBytes", "Preis 5 \xE2\x82\xAC\r\n\xF0\x9D\x84\x9E\r\n",
                  "Die Datei ist in UTF-8" + kKodierung},
        // The price of telling UTF-8 by its characters: Windows-1252 text whose only letters
        // beyond ASCII each stand before punctuation of 0x80 to 0xBF, here "Straß“" (DF 93), is
        // valid UTF-8 as well and named as such. German texts hardly ever hold that; the
        // program's own files never do (see below).
        Fremdfall{"NurSzVorAnfuehrungszeichen", "Stra\xDF\x93\r\n",
                  "Die Datei ist in UTF-8" + kKodierung},
        Fremdfall{"Windows1252MitByteOhneZeichen",
                  "M\xFC"
                  "ller\r\nauch\x9D gut\r\n",
                  "Zeile 2" + kOhneZeichen + "."}),
    [](const auto& info) { return std::string(info.param.name); });

// Windows-1252 that resembles UTF-8 in places is read as Windows-1252: one letter before an
// ASCII byte ("beträgt", as every report of the program holds) is no UTF-8, nor are overlong
// forms, surrogate halves or a sequence cut off at the end.
struct Aehnlichfall {
  const char* name;
  std::string bytes;
  Zeilen zeilen;
};

class Utf8Aehnlich : public ::testing::TestWithParam<Aehnlichfall> {};

TEST_P(Utf8Aehnlich, AlsWindows1252Gelesen) {
  const Ergebnis<Zeilen> gelesen = BytesAlsZeilen(GetParam().bytes);
  ASSERT_TRUE(gelesen) << gelesen.grund();
  EXPECT_EQ(*gelesen, GetParam().zeilen);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Utf8Aehnlich,
    ::testing::Values(Aehnlichfall{"SzVorAnfuehrungszeichenUndBericht",
                                   "Stra\xDF\x93\r\nbetr\xE4gt\r\n",
                                   {"Straß“", "beträgt"}},
                      Aehnlichfall{"UeberlangeForm", "\xC0\x80\r\n", {"À€"}},
                      Aehnlichfall{"Surrogathaelfte", "\xED\xA0\x80\r\n", {"í\u00A0€"}},
                      Aehnlichfall{"AbgeschnittenAmEnde", "Stra\xC3", {"StraÃ"}},
                      Aehnlichfall{"JenseitsVonUnicode", "\xF4\xBF\x80\x80\r\n", {"ô¿€€"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct Trennfall {
  const char* name;
  std::string bytes;
  Zeilen zeilen;
};

class Zeilentrennung : public ::testing::TestWithParam<Trennfall> {};

TEST_P(Zeilentrennung, AnCrLfOderLf) {
  EXPECT_EQ(TeileZeilen(GetParam().bytes), GetParam().zeilen);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Zeilentrennung,
                         ::testing::Values(Trennfall{"CrLf", "a\r\nb\r\n", {"a", "b"}},
                                           Trennfall{"LfAllein", "a\nb\n", {"a", "b"}},
                                           Trennfall{"LetzteOhneEnde", "a\r\nb", {"a", "b"}},
                                           Trennfall{"Leerzeilen", "\r\na\r\n\r\n", {"", "a", ""}},
                                           Trennfall{"Leer", "", {}},
                                           Trennfall{"CrAlleinTrenntNicht", "a\rb\r\n", {"a\rb"}},
                                           Trennfall{"BlanksBleiben", "  x  \r\n", {"  x  "}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
