// What the print commands put on paper or into a PDF file: one document drawn on any paged
// device, with the names the commands show for it. The report and the cross-check's page are
// both such documents, so printing and PDF export need no knowledge of what they draw.
#pragma once

#include <QString>
#include <functional>

class QPagedPaintDevice;

// Draws a document on the paper it is given, from its top-left corner; false when it could not.
using Pdfinhalt = std::function<bool(QPagedPaintDevice& papier)>;

// One document: how it is drawn (false when the device refused it or could not finish it), its
// name in the printer's queue, the title of the PDF export's file dialog and the file name it
// suggests, and what a failed print did not do.
struct Druckstueck {
  QString dokument;
  QString pdfTitel;
  QString vorschlag;
  QString nichtGedruckt;
  Pdfinhalt zeichne;
};
