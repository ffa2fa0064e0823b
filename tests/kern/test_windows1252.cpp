// The bytes of a project file: the Windows-1252 table in both directions, the lines with CR LF,
// and the refusals that name their line. The table needs no codec of the platform, so the same
// tests run wherever the core runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kern/projekt/windows1252.h"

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
  const Dateibytes kodiert = ZeilenAlsBytes(zeilen);
  ASSERT_FALSE(kodiert.fehler) << *kodiert.fehler;
  EXPECT_EQ(kodiert.bytes,
            "\xE4 \xFC \xDC 0-120\xB0"
            "C cm\xB2\r\n\r\nx\r\n");
  const Dateizeilen gelesen = BytesAlsZeilen(kodiert.bytes);
  ASSERT_FALSE(gelesen.fehler) << *gelesen.fehler;
  EXPECT_EQ(gelesen.zeilen, zeilen);
}

TEST(Dateibytes, VerweigerteZeileWirdGenannt) {
  const Dateibytes kodiert = ZeilenAlsBytes({"gut", "auch gut", "Ω = 1"});
  ASSERT_TRUE(kodiert.fehler);
  EXPECT_NE(kodiert.fehler->find("Zeile 3 "), std::string::npos) << *kodiert.fehler;
  EXPECT_TRUE(kodiert.bytes.empty());

  const Dateizeilen gelesen = BytesAlsZeilen("gut\r\nauch\x9D gut\r\n");
  ASSERT_TRUE(gelesen.fehler);
  EXPECT_NE(gelesen.fehler->find("Zeile 2 "), std::string::npos) << *gelesen.fehler;
  EXPECT_TRUE(gelesen.zeilen.empty());
}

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
