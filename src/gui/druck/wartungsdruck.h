// The commissioning and maintenance sheet as one printed A4 page: the printed report's project
// header, the title, the plant, its vessel and the pressures to set, blank fields for what is
// measured at commissioning, and the recurring checks with their source; through the painter
// sink on any paint device.
#pragma once

#include "gui/druck/druckstueck.h"
#include "kern/nachweiseingaben.h"
#include "kern/projekt.h"
#include "kern/rechnung/gefaessreihe.h"

class Malziel;

// Writes the sheet of the project with the cross-check window's inputs `eingaben` into the sink
// from the device's default font on.
void Wartungsseite(Malziel& ziel, const Projekt& projekt, const Nachweiseingaben& eingaben,
                   const Gefaessreihe& reihe = MitgelieferteGefaessreihe());

// The sheet for the print commands of the cross-check window and for the command line.
Druckstueck Wartungsdruck(const Projekt& projekt, const Nachweiseingaben& eingaben, char dezimal,
                          const Gefaessreihe& reihe = MitgelieferteGefaessreihe());
