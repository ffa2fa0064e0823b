// The two commands that put the report on paper or into a PDF file, for every screen that offers
// "&Drucken   " and "Als &PDF speichern…". Neither changes the record, the project texts or the
// screen; a failure is said in a message box, never passed over and never fatal.
#pragma once

#include "calc/anlagendaten.h"
#include "project/persdat.h"

class Dialoge;
class QWidget;

// "&Drucken   ": the print dialog with the system's default printer and A4 portrait preset, then
// the printed report as one document on the printer (or into the file) the engineer chose.
// Cancelled, it prints nothing and says nothing.
void BerichtDrucken(QWidget* eltern, Dialoge& dialoge, const Anlagendaten& daten,
                    const PersDat& persDat, char dezimal);

// "Als &PDF speichern…": a save dialog for a PDF file, then the printed report written into it;
// ".pdf" is added to a name without a suffix. Cancelled, it writes nothing and says nothing.
void BerichtAlsPdf(QWidget* eltern, Dialoge& dialoge, const Anlagendaten& daten,
                   const PersDat& persDat, char dezimal);
