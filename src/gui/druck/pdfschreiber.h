// A printed document as a PDF file, made without any screen or dialog: the one PDF writer of the
// program, behind "Als PDF speichern…" of every screen and `--pdf` of the command line. It takes
// what it draws as a parameter, so any page the program prints becomes a PDF file the same way.
#pragma once

#include <QString>
#include <optional>

#include "gui/druck/druckstueck.h"
#include "kern/fehlschlag.h"

// Writes what `zeichnen` draws as the PDF file `datei` (A4 portrait with the report's margins,
// as on paper), replacing a file of that name, with `titel` as the document's title. Nothing on
// success, otherwise why nothing was written (the reason alone, in German); then neither a
// partial file nor a changed old one is left behind, also when the program is ended meanwhile.
std::optional<Fehlschlag> SchreibePdf(const QString& datei, const QString& titel,
                                      const Pdfinhalt& zeichnen);
