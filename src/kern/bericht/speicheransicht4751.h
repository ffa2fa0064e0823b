// The text report: the report body as plain lines, the text part of a project file.
#pragma once

#include <string>
#include <vector>

#include "kern/anlagendaten.h"

// Appends the body with the text options (heating-surface block, " t " in the table head) to
// `zeilen`, numbers with the given decimal separator.
void BerichtSchreiben(const Anlagendaten& daten, char dezimal, std::vector<std::string>& zeilen);
