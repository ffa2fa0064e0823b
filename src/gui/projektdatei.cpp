#include "gui/projektdatei.h"

#include <QFile>
#include <QSaveFile>
#include <string_view>
#include <utility>

#include "kern/projekt/auslagern4751.h"
#include "kern/projekt/windows1252.h"

namespace {

// No project file comes anywhere near this; a larger file is not read into memory at all.
constexpr qint64 kDateiHoechstens = 16 * 1024 * 1024;

bool IstZeilenumbruch(char32_t zeichen) {
  // Line feed, vertical tab, form feed, carriage return, next line, line and paragraph separator.
  return (zeichen >= 0x0A && zeichen <= 0x0D) || zeichen == 0x85 || zeichen == 0x2028 ||
         zeichen == 0x2029;
}

}  // namespace

bool AlsProjekttextSpeicherbar(QStringView text) {
  // A lone surrogate comes out as U+FFFD, which no code page of this kind holds.
  for (const uint code : text.toUcs4()) {
    if (IstZeilenumbruch(code) || !InWindows1252(code)) return false;
  }
  return true;
}

Dateifehler ProjektdateiLesen(const QString& dateiname, std::vector<std::string>& zeilen) {
  const Dateifehler zuGross{
      QStringLiteral("Die Datei ist größer als %1 MiB; so groß ist keine Projektdatei.")
          .arg(kDateiHoechstens / (1024 * 1024)),
      true};
  QFile datei(dateiname);
  if (!datei.open(QIODevice::ReadOnly)) return {datei.errorString()};
  if (datei.size() > kDateiHoechstens) return zuGross;
  QByteArray bytes = datei.read(kDateiHoechstens + 1);
  if (datei.error() != QFileDevice::NoError) return {datei.errorString()};
  if (bytes.size() > kDateiHoechstens) return zuGross;
  Dateizeilen gelesen =
      BytesAlsZeilen(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  if (gelesen.fehler) return {QString::fromStdString(*gelesen.fehler)};
  zeilen = std::move(gelesen.zeilen);
  return {};
}

Dateifehler ProjektdateiLaden(const QString& dateiname, Projekt& projekt, QString& text) {
  std::vector<std::string> zeilen;
  Dateifehler fehler = ProjektdateiLesen(dateiname, zeilen);
  if (!fehler.ok()) return fehler;
  std::string textteil;
  const Ladeergebnis geladen = ProjektLaden(zeilen, projekt, textteil);
  if (!geladen.projekt) return {QString::fromStdString(geladen.fehler), geladen.zuGross};
  text = QString::fromStdString(textteil);
  return {};
}

QString ProjektdateiSchreiben(const QString& dateiname, const std::vector<std::string>& zeilen) {
  const Dateibytes inhalt = ZeilenAlsBytes(zeilen);
  if (inhalt.fehler) return QString::fromStdString(*inhalt.fehler);
  QSaveFile datei(dateiname);
  if (!datei.open(QIODevice::WriteOnly)) return datei.errorString();
  const qint64 laenge = static_cast<qint64>(inhalt.bytes.size());
  if (datei.write(inhalt.bytes.data(), laenge) != laenge) {
    QString grund = datei.errorString();
    datei.cancelWriting();
    return grund;
  }
  if (!datei.commit()) return datei.errorString();
  return {};
}
