// What a reason or a note must be to show on a screen as it stands (message boxes take no
// markup): valid UTF-8 (shortest forms, no surrogates) without control characters other than the
// line break. Shared by the tests and the fuzz targets.
#pragma once

#include <cstddef>
#include <string_view>

inline bool KlarerText(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
      if ((b < 0x20 && b != '\n') || b == 0x7F) return false;
      ++i;
      continue;
    }
    const std::size_t folgende = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC2 ? 1 : 0;
    if (folgende == 0 || b > 0xF4 || i + folgende >= text.size()) return false;
    char32_t zeichen = b & (0x3F >> folgende);
    for (std::size_t k = 1; k <= folgende; ++k) {
      const auto f = static_cast<unsigned char>(text[i + k]);
      if ((f & 0xC0) != 0x80) return false;
      zeichen = (zeichen << 6) | (f & 0x3F);
    }
    const char32_t kleinste = folgende == 1 ? 0x80 : folgende == 2 ? 0x800 : 0x10000;
    if (zeichen < kleinste || zeichen > 0x10FFFF || (zeichen >= 0xD800 && zeichen <= 0xDFFF)) {
      return false;
    }
    // The C1 controls of Unicode.
    if (zeichen >= 0x80 && zeichen < 0xA0) return false;
    i += folgende + 1;
  }
  return true;
}
