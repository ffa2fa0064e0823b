// Qt's own texts in the user's language: the buttons of the file and print dialogs and the
// question before a file is replaced read German on a German system, like the program's own.
#pragma once

class QLocale;
class QTranslator;

// Loads Qt's German translations into `uebersetzung` when `gebiet` is a German locale and
// installs them. True when they were installed.
bool LadeQtUebersetzung(QTranslator& uebersetzung, const QLocale& gebiet);
