// The printed report: a page header with the brand line, the project texts and the title, then
// the report body in the printer's form. It draws on any paint device, so paper, a PDF file and a
// test image get the same drawing.
#pragma once

#include "gui/druck/druckstueck.h"
#include "kern/projekt.h"

class Malziel;
class QPagedPaintDevice;
class QPaintDevice;

// The top of every printed page, from the device's default font on: an empty line, the brand
// line, the project texts and the "=" rule under them, then two empty lines. From here on a text
// that would pass the right edge goes on at its column on the next line.
void Projektkopf(Malziel& ziel, const PersDat& persDat);

// Writes the whole printed report into the sink, from the device's default font on: the page
// header, then the body with its heating-surface block, " d " in the table head, the remark line
// of a vessel that fails and two empty lines after the blocks of every case row that applies. Where
// two case rows apply, both follow the one header. A text that would pass the right edge of the
// paper continues on the next line at its column.
void Druckbericht(Malziel& ziel, const Projekt& projekt);

// Draws the printed report on the device as one document, from its top-left corner; on paper a
// page that is full continues on the next. Changes nothing of the project.
// False when the device could not be drawn on (a printer that does not take the job, a PDF file
// that cannot be opened) or could not finish the document.
bool Seite1Druck(QPaintDevice& geraet, const Projekt& projekt, char dezimal);

// Lays the paper out for the report: A4 portrait and the report's margins, on a printer or a PDF
// writer. Printing sets this before the print dialog, so the engineer may still choose other
// paper.
void SeiteEinrichten(QPagedPaintDevice& papier);

// The printed report of the project as it stands when it is drawn, for "Drucken" and
// "Als PDF speichern…".
Druckstueck Berichtsdruck(const Projekt& projekt, char dezimal);
