// The cross-check as one printed A4 page: the printed report's project header, the title, every
// input and value with its formula, the verdicts of both standards and the commissioning
// pressures, then the pressure diagram; on any paint device, through the painter sink.
#pragma once

#include "gui/druck/druckstueck.h"
#include "kern/nachweiseingaben.h"
#include "kern/projekt.h"

class Malziel;
class QPaintDevice;

// Writes the page of the project with the window's inputs `eingaben` into the sink from the
// device's default font on; the diagram fills what is left of the page below the texts.
void Nachweisseite(Malziel& ziel, const Projekt& projekt, const Nachweiseingaben& eingaben);

// The page for the print commands: "Drucken" and "Als PDF speichern…" of the cross-check.
Druckstueck Nachweisdruck(const Projekt& projekt, const Nachweiseingaben& eingaben, char dezimal);
