// The printed report, or any other printed page, as a PDF file, made without any screen or
// dialog, so that the result page's export and any later caller without a window write the same
// file.
#pragma once

#include <QString>
#include <functional>

#include "kern/projekt.h"

class QPaintDevice;

// Writes the document `zeichne` draws on the printer it is given (A4 portrait, the report's
// margins) into the PDF file `datei`, as below; `zeichne` says false when the device refused it.
QString SchreibePdf(const QString& datei, const std::function<bool(QPaintDevice&)>& zeichne);

// Writes the printed report into the PDF file `datei` (A4 portrait, laid out as on paper),
// replacing a file of that name. Returns the empty text, or in German why nothing was written;
// then neither a partial file nor a changed old one is left behind.
QString SchreibePdf(const QString& datei, const Projekt& projekt, char dezimal);
