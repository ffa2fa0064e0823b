// Texts in memory are UTF-8. What the report's columns and the viewer's limit count are
// characters, not bytes.
#pragma once

#include <cstddef>
#include <string_view>

// The number of characters (code points) of a UTF-8 text.
std::size_t Zeichenzahl(std::string_view utf8);
