// Qt's own texts in the user's language: the buttons of the file and print dialogs and the
// question before a file is replaced read German on a German system, like the program's own.
#pragma once

class QLocale;
class QString;
class QTranslator;

// Loads Qt's German translations from Qt's translations folder into `uebersetzung` when `gebiet`
// is a German locale and installs them. True when they were installed.
bool LadeQtUebersetzung(QTranslator& uebersetzung, const QLocale& gebiet);

// The same from the folder `ordner`: the catalogue of all of Qt, qt_de.qm, which a Windows
// deployment ships, and where there is none (or it cannot be loaded whole) the one of Qt's base
// modules, qtbase_de.qm, as Debian ships it.
bool LadeQtUebersetzung(QTranslator& uebersetzung, const QLocale& gebiet, const QString& ordner);
