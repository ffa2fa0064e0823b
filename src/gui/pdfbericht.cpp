#include "gui/pdfbericht.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QSaveFile>
#include <QTemporaryFile>

#include "gui/rohrdruck.h"

namespace {

QString Anzeige(const QString& pfad) { return QDir::toNativeSeparators(pfad); }

QString NichtSchreibbar(const QString& datei) {
  return QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden.").arg(Anzeige(datei));
}

// A document the PDF engine finished has its header and, last, its end-of-file mark; anything
// else was cut short (a full disk, say).
bool Vollstaendig(const QByteArray& inhalt) {
  return inhalt.startsWith("%PDF-") && inhalt.trimmed().endsWith("%%EOF");
}

}  // namespace

QString SchreibePdf(const QString& datei, const Projekt& projekt, char dezimal) {
  return SchreibePdf(datei,
                     [&](QPaintDevice& geraet) { return Seite1Druck(geraet, projekt, dezimal); });
}

QString SchreibePdf(const QString& datei, const std::function<bool(QPaintDevice&)>& zeichne) {
  const QFileInfo ziel(datei);
  const QString ordner = ziel.absolutePath();
  if (ziel.isDir()) {
    return QStringLiteral("„%1“ ist ein Ordner, keine Datei.")
        .arg(Anzeige(ziel.absoluteFilePath()));
  }
  if (!QFileInfo(ordner).isDir()) {
    return QStringLiteral("Den Ordner „%1“ gibt es nicht.").arg(Anzeige(ordner));
  }

  // The printer writes its file by name as it goes; it draws into a file of its own next to the
  // target, and only a finished document takes the target's place.
  QTemporaryFile zwischen(QDir(ordner).filePath(QStringLiteral("varneko-XXXXXX.tmp")));
  if (!zwischen.open()) {
    return QStringLiteral("In den Ordner „%1“ kann nicht geschrieben werden.").arg(Anzeige(ordner));
  }
  zwischen.close();

  {
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(zwischen.fileName());
    drucker.setCreator(QStringLiteral("Varneko"));
    drucker.setDocName(ziel.completeBaseName());
    SeiteEinrichten(drucker);
    if (!zeichne(drucker)) return NichtSchreibbar(datei);
  }

  QFile gedruckt(zwischen.fileName());
  if (!gedruckt.open(QIODevice::ReadOnly)) return NichtSchreibbar(datei);
  const QByteArray inhalt = gedruckt.readAll();
  gedruckt.close();
  if (!Vollstaendig(inhalt)) return NichtSchreibbar(datei);

  QSaveFile ausgabe(datei);
  if (!ausgabe.open(QIODevice::WriteOnly) || ausgabe.write(inhalt) != inhalt.size() ||
      !ausgabe.commit()) {
    return NichtSchreibbar(datei);
  }
  return {};
}
