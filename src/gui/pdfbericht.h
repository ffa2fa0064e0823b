// The printed report as a PDF file, made without any screen or dialog, so that the result page's
// export and any later caller without a window write the same file. The writer takes what it
// draws as a parameter, so any page the program prints can become a PDF file the same way.
#pragma once

#include <QString>
#include <functional>

#include "kern/projekt.h"

class QPagedPaintDevice;

// Draws a document on the paper it is given, from its top-left corner; false when it could not.
using Pdfinhalt = std::function<bool(QPagedPaintDevice& papier)>;

// Writes what `zeichnen` draws as the PDF file `datei` (A4 portrait with the report's margins,
// as on paper), replacing a file of that name, with `titel` as the document's title. Returns the
// empty text, or in German why nothing was written; then neither a partial file nor a changed old
// one is left behind, also when the program is ended meanwhile.
QString SchreibePdf(const QString& datei, const QString& titel, const Pdfinhalt& zeichnen);

// The printed report of the project, titled after the file's name.
QString SchreibePdf(const QString& datei, const Projekt& projekt, char dezimal);
