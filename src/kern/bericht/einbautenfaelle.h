// Which equipment blocks a plant gets: the seven case rows of the equipment list, decided by the
// three plant-type flags and the valve flag alone.
#pragma once

#include <vector>

#include "kern/anlagendaten.h"

// The numbers (1 to 7) of the case rows that apply, in ascending order. Each row is tested on
// its own, so a record the input form would never produce can get two rows (solid fuel and
// indirect heating) or none.
std::vector<int> Einbautenfaelle(const Anlagendaten& daten);
