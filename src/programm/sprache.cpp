#include "programm/sprache.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool LadeQtUebersetzung(QTranslator& uebersetzung, const QLocale& gebiet) {
  // On other systems Qt's English texts are closer to the engineer than any other language.
  if (gebiet.language() != QLocale::German) return false;
  if (!uebersetzung.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    return false;
  }
  return QCoreApplication::installTranslator(&uebersetzung);
}
