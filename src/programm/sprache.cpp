#include "programm/sprache.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool LadeQtUebersetzung(QTranslator& uebersetzung, const QLocale& gebiet) {
  return LadeQtUebersetzung(uebersetzung, gebiet,
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

bool LadeQtUebersetzung(QTranslator& uebersetzung, const QLocale& gebiet, const QString& ordner) {
  // On other systems Qt's English texts are closer to the engineer than any other language.
  if (gebiet.language() != QLocale::German) return false;
  for (const char* katalog : {"qt", "qtbase"}) {
    if (uebersetzung.load(QLocale(QLocale::German), QLatin1String(katalog), QStringLiteral("_"),
                          ordner)) {
      return QCoreApplication::installTranslator(&uebersetzung);
    }
  }
  return false;
}
