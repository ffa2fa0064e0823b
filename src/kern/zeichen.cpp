#include "kern/zeichen.h"

std::size_t Zeichenzahl(std::string_view utf8) {
  std::size_t zahl = 0;
  for (char c : utf8) {
    // Continuation bytes of a multi-byte sequence start with the bits 10.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++zahl;
  }
  return zahl;
}

Utf8Zeichen LiesUtf8Zeichen(std::string_view text, std::size_t pos) {
  const auto b = static_cast<unsigned char>(text[pos]);
  if (b < 0x80) return {b, 1};
  const std::size_t folgende = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC2 ? 1 : 0;
  if (folgende == 0 || b > 0xF4 || folgende >= text.size() - pos) return {0, 0};
  char32_t wert = b & (0x3F >> folgende);
  for (std::size_t k = 1; k <= folgende; ++k) {
    const auto f = static_cast<unsigned char>(text[pos + k]);
    if ((f & 0xC0) != 0x80) return {0, 0};
    wert = (wert << 6) | (f & 0x3F);
  }
  const char32_t kleinste = folgende == 1 ? 0x80 : folgende == 2 ? 0x800 : 0x10000;
  if (wert < kleinste || wert > 0x10FFFF || (wert >= 0xD800 && wert <= 0xDFFF)) return {0, 0};
  return {wert, folgende + 1};
}

bool IstSteuerzeichen(char32_t z) {
  return z < 0x20 || (z >= 0x7F && z < 0xA0) || z == 0x2028 || z == 0x2029;
}

std::size_t Utf8Fehler(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    const Utf8Zeichen z = LiesUtf8Zeichen(text, pos);
    if (z.laenge == 0) return pos;
    pos += z.laenge;
  }
  return std::string_view::npos;
}
