// The program's command line: the one project file a desktop hands over when a file is opened
// with Varneko, the PDF of a saved project for batch use, and the usual help and version.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "kern/fehlschlag.h"

struct Aufruf {
  enum class Art {
    Fenster,  // the screens, with `datei` loaded after the title page when one is named
    Pdf,      // `datei`'s report into the PDF file `ausgabe`, no screen shown
    Ende,     // `text` printed, the program ends with `status` (help, version, wrong arguments)
  };
  Art art = Art::Fenster;
  QString datei;
  QString ausgabe;
  QString text;
  int status = 0;
};

// What the arguments (the program's name first) ask for. A PDF file that is the project file
// itself, by the same path, a link or another name, makes a wrong call.
Aufruf LiesBefehlszeile(const QStringList& argumente);

// True when the arguments ask for no screen at all (help, version, PDF, or a wrong option that is
// only answered), so the program can do without a display.
bool OhneFenster(int argc, char** argv);

// Without a window the program's own line is all that goes to standard error: Qt's notes, which
// would come before it, are left out from here on; a fatal one still ends the program.
void NurEigeneMeldungen();

// Writes the report of the project file `datei` into the PDF file `ausgabe`, numbers with the
// decimal separator `dezimal`. Nothing on success; otherwise what did not happen and why, and no
// PDF file is left behind.
std::optional<Fehlschlag> PdfAusgabe(const QString& datei, const QString& ausgabe, char dezimal);
