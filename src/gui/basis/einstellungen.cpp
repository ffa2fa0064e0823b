#include "gui/basis/einstellungen.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QVariant>
#include <QtGlobal>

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

// What the program writes there is a folder and five paths, well under a kilobyte.
constexpr qint64 kEinstellungenHoechstens = 64 * 1024;

// True when the settings file holds a value in Qt's own binary form, which this program never
// writes: Qt writes only texts and lists of texts for it, and puts a second "@" before a text
// that begins with one. Qt decodes such a value, when any key of its section is read, by
// recursion into every nested list, and a list nested some ten thousand deep overflows the
// stack. A path with "@Variant(" in the middle of a name would be taken for one as well; the
// list of files opened last is a small price for never failing to start.
bool HatBinaerwert(const QByteArray& inhalt) {
  const QByteArray marke = QByteArrayLiteral("@Variant(");
  for (qsizetype pos = inhalt.indexOf(marke); pos >= 0; pos = inhalt.indexOf(marke, pos + 1)) {
    if (pos == 0 || inhalt.at(pos - 1) != '@') return true;
  }
  return false;
}

// Whether the settings may be handed to Qt. A settings file that Qt could not read without harm
// (too large to be the program's, or holding a value the program never writes) is set aside
// under a name of its own, with a note on standard error, and the settings begin empty; where it
// cannot be set aside, they are neither read nor written.
bool Verwendbar() {
  const QString name = QSettings().fileName();
  const QFileInfo info(name);
  // None yet, or not a file at all (the registry of Windows, a folder in its place).
  if (!info.isFile()) return true;
  bool beschaedigt = info.size() > kEinstellungenHoechstens;
  if (!beschaedigt) {
    QFile datei(name);
    if (!datei.open(QIODevice::ReadOnly)) return true;
    beschaedigt = HatBinaerwert(datei.read(kEinstellungenHoechstens + 1));
  }
  if (!beschaedigt) return true;
  const QString beiseite = name + QStringLiteral(".beschaedigt");
  QFile::remove(beiseite);
  if (!QFile::rename(name, beiseite)) {
    qWarning(
        "Varneko: Die Einstellungsdatei „%s“ ist beschädigt und kann nicht beiseitegelegt "
        "werden; die Einstellungen bleiben ungenutzt.",
        qUtf8Printable(QDir::toNativeSeparators(name)));
    return false;
  }
  qWarning(
      "Varneko: Die Einstellungsdatei „%s“ war beschädigt; sie liegt jetzt als „%s“ "
      "daneben, und die Einstellungen beginnen leer.",
      qUtf8Printable(QDir::toNativeSeparators(name)),
      qUtf8Printable(QDir::toNativeSeparators(beiseite)));
  return true;
}

void SchreibeListe(const QStringList& liste) {
  if (!Verwendbar()) return;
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
  if (!Verwendbar()) return QString();
  const QVariant wert = QSettings().value(kOrdner);
  if (wert.typeId() != QMetaType::QString) return QString();
  const QString ordner = wert.toString();
  if (ordner.isEmpty() || !QDir::isAbsolutePath(ordner) || !QFileInfo(ordner).isDir()) {
    return QString();
  }
  return QDir::cleanPath(ordner);
}

void MerkeOrdner(const QString& datei) {
  if (!Verwendbar()) return;
  QSettings().setValue(kOrdner, QFileInfo(Absolut(datei)).absolutePath());
}

QStringList ZuletztGeoeffnet() {
  if (!Verwendbar()) return {};
  return Bereinigt(QSettings().value(kZuletzt));
}

void MerkeProjektdatei(const QString& datei) {
  if (!Verwendbar()) return;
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
