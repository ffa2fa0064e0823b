// What the saved fields of a plant record must satisfy together, beside each value's own bounds:
// a calculation stores them from one another, so a file whose values each lie within bounds can
// still describe no plant at all. The reader refuses such a file and the writer such a record.
#pragma once

#include <optional>
#include <string>

#include "kern/anlagendaten.h"

// Nothing when the saved fields agree with one another as a calculation leaves them; otherwise
// the first contradiction, naming the values, in German.
std::optional<std::string> Widerspruch(const Anlagendaten& d);
