#include "gui/basis/einstellungen.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QVariant>

namespace {

const QString kOrdner = QStringLiteral("Dateien/Ordner");
const QString kZuletzt = QStringLiteral("Dateien/ZuletztGeoeffnet");

// Only what can be a project file's place: a text that is an absolute path, each once. Whatever
// else a damaged or hand-edited file holds there is left out.
QStringList Bereinigt(const QVariant& wert) {
  QStringList liste;
  const QVariantList eintraege =
      wert.typeId() == QMetaType::QString ? QVariantList{wert} : wert.toList();
  for (const QVariant& eintrag : eintraege) {
    if (eintrag.typeId() != QMetaType::QString) continue;
    const QString pfad = QDir::cleanPath(eintrag.toString());
    if (pfad.isEmpty() || !QDir::isAbsolutePath(pfad) || liste.contains(pfad)) continue;
    liste.append(pfad);
    if (liste.size() == kZuletztGeoeffnetHoechstens) break;
  }
  return liste;
}

void SchreibeListe(const QStringList& liste) {
  QSettings einstellungen;
  if (liste.isEmpty()) {
    einstellungen.remove(kZuletzt);
  } else {
    einstellungen.setValue(kZuletzt, liste);
  }
}

QString Absolut(const QString& datei) {
  return QDir::cleanPath(QFileInfo(datei).absoluteFilePath());
}

}  // namespace

QString LetzterOrdner() {
  const QVariant wert = QSettings().value(kOrdner);
  if (wert.typeId() != QMetaType::QString) return QString();
  const QString ordner = wert.toString();
  if (ordner.isEmpty() || !QDir::isAbsolutePath(ordner) || !QFileInfo(ordner).isDir()) {
    return QString();
  }
  return QDir::cleanPath(ordner);
}

void MerkeOrdner(const QString& datei) {
  QSettings().setValue(kOrdner, QFileInfo(Absolut(datei)).absolutePath());
}

QStringList ZuletztGeoeffnet() { return Bereinigt(QSettings().value(kZuletzt)); }

void MerkeProjektdatei(const QString& datei) {
  const QString pfad = Absolut(datei);
  // One settings object for list and folder: the file is written once, not twice.
  QSettings einstellungen;
  QStringList liste = Bereinigt(einstellungen.value(kZuletzt));
  liste.removeAll(pfad);
  liste.prepend(pfad);
  einstellungen.setValue(kZuletzt, liste.mid(0, kZuletztGeoeffnetHoechstens));
  einstellungen.setValue(kOrdner, QFileInfo(pfad).absolutePath());
}

void VergissProjektdatei(const QString& datei) {
  QStringList liste = ZuletztGeoeffnet();
  if (liste.removeAll(Absolut(datei)) > 0) SchreibeListe(liste);
}

void LeereZuletztGeoeffnet() { SchreibeListe({}); }
