#include "kern/zeichen.h"

std::size_t Zeichenzahl(std::string_view utf8) {
  std::size_t zahl = 0;
  for (char c : utf8) {
    // Continuation bytes of a multi-byte sequence start with the bits 10.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++zahl;
  }
  return zahl;
}
