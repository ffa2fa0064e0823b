// Settings for one test case alone: from construction on, the program's settings start empty in a
// fresh folder (see einstellungen_isoliert.cpp for the folder of the whole test).
#pragma once

#include <QSettings>
#include <QTemporaryDir>

struct FrischeEinstellungen {
  QTemporaryDir ordner;

  FrischeEinstellungen() {
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ordner.path());
  }
  // The file the program's settings are kept in.
  static QString datei() { return QSettings().fileName(); }
};
