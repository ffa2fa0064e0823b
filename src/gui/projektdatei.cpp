#include "gui/projektdatei.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <string_view>
#include <utility>

#include "kern/projekt/auslagern4751.h"

namespace {

constexpr const char* kKodierung = "windows-1252";

// No project file comes anywhere near this; a larger file is not read into memory at all.
constexpr qint64 kDateiHoechstens = 16 * 1024 * 1024;

// The 27 characters Windows-1252 puts in 0x80-0x9F; the five remaining bytes of that row map to
// the control characters of the same number.
constexpr char16_t kZeichen80bis9F[] = {
    u'\u20AC', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u017D', u'\u2018',
    u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014', u'\u02DC',
    u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u017E', u'\u0178'};

bool InWindows1252(char16_t zeichen) {
  if (zeichen < 0x80 || (zeichen >= 0xA0 && zeichen <= 0xFF)) return true;
  if (zeichen == 0x81 || zeichen == 0x8D || zeichen == 0x8F || zeichen == 0x90 || zeichen == 0x9D) {
    return true;
  }
  for (char16_t sonder : kZeichen80bis9F) {
    if (zeichen == sonder) return true;
  }
  return false;
}

bool IstZeilenumbruch(char16_t zeichen) {
  // Line feed, vertical tab, form feed, carriage return, next line, line and paragraph separator.
  return (zeichen >= 0x0A && zeichen <= 0x0D) || zeichen == 0x85 || zeichen == 0x2028 ||
         zeichen == 0x2029;
}

QString OhneKodierung() {
  return QStringLiteral("Die Zeichenkodierung Windows-1252 steht nicht zur Verfügung.");
}

}  // namespace

bool AlsProjekttextSpeicherbar(QStringView text) {
  for (QChar zeichen : text) {
    const char16_t einheit = zeichen.unicode();
    if (IstZeilenumbruch(einheit) || !InWindows1252(einheit)) return false;
  }
  return true;
}

Projektbytes ZeilenAlsBytes(const std::vector<std::string>& zeilen) {
  Projektbytes ergebnis;
  QStringEncoder kodierer(kKodierung);
  if (!kodierer.isValid()) {
    ergebnis.fehler = OhneKodierung();
    return ergebnis;
  }
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    QByteArray zeile = kodierer.encode(QString::fromStdString(zeilen[i]));
    // The encoder's error state sticks, so the first line that sets it is the one to name.
    if (kodierer.hasError()) {
      ergebnis.bytes.clear();
      ergebnis.fehler = QStringLiteral(
                            "Zeile %1 enthält ein Zeichen, das in Windows-1252 "
                            "nicht geschrieben werden kann.")
                            .arg(i + 1);
      return ergebnis;
    }
    ergebnis.bytes += zeile;
    ergebnis.bytes += "\r\n";
  }
  return ergebnis;
}

std::vector<std::string> BytesAlsZeilen(const QByteArray& bytes, bool* dekodierfehler) {
  QStringDecoder dekodierer(kKodierung);
  if (dekodierfehler) *dekodierfehler = !dekodierer.isValid();
  if (!dekodierer.isValid()) return {};
  // CR and LF are single bytes in Windows-1252, so the bytes split as they stand.
  std::vector<std::string> zeilen =
      TeileZeilen(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  for (std::string& zeile : zeilen) {
    const QString text =
        dekodierer.decode(QByteArrayView(zeile.data(), static_cast<qsizetype>(zeile.size())));
    zeile = text.toStdString();
  }
  if (dekodierfehler) *dekodierfehler = dekodierer.hasError();
  return zeilen;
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
  if (!QStringDecoder(kKodierung).isValid()) {
    return {OhneKodierung()};
  }
  bool dekodierfehler = false;
  std::vector<std::string> gelesen = BytesAlsZeilen(bytes, &dekodierfehler);
  if (dekodierfehler) {
    return {
        QStringLiteral("Die Datei ist nicht in der Zeichenkodierung Windows-1252 geschrieben.")};
  }
  zeilen = std::move(gelesen);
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
  Projektbytes inhalt = ZeilenAlsBytes(zeilen);
  if (!inhalt.fehler.isEmpty()) return inhalt.fehler;
  QSaveFile datei(dateiname);
  if (!datei.open(QIODevice::WriteOnly)) return datei.errorString();
  if (datei.write(inhalt.bytes) != inhalt.bytes.size()) {
    QString grund = datei.errorString();
    datei.cancelWriting();
    return grund;
  }
  if (!datei.commit()) return datei.errorString();
  return {};
}
