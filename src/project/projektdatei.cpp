/*
 * Converts between text lines and Windows-1252 bytes with CR-LF endings, and reads and writes
 * project files with them. Reading refuses files over 16 MiB, decodes them into lines and hands
 * those to ProjektLaden, which fills the project data and the report text. Writing encodes every
 * line first and writes only if all of them encode. It uses QSaveFile, so an existing file is
 * replaced only on commit.
 */
#include "project/projektdatei.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <string_view>
#include <utility>

#include "project/auslagern4751.h"

namespace {

constexpr const char* kKodierung = "windows-1252";

// No project file comes anywhere near this; a larger file is not read into memory at all.
constexpr qint64 kDateiHoechstens = 16 * 1024 * 1024;

QString OhneKodierung() {
  return QStringLiteral("Die Zeichenkodierung Windows-1252 steht nicht zur Verfügung.");
}

}  // namespace

// Every line, the last included, gets CR-LF: {"a","b"} becomes "a\r\nb\r\n". An empty vector gives
// empty bytes and no error.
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
      // Partial output is dropped, so a caller never writes half a file.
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

// dekodierfehler is optional and reports either an unavailable codec or any undecodable byte.
std::vector<std::string> BytesAlsZeilen(const QByteArray& bytes, bool* dekodierfehler) {
  QStringDecoder dekodierer(kKodierung);
  if (dekodierfehler) *dekodierfehler = !dekodierer.isValid();
  if (!dekodierer.isValid()) return {};
  // CR and LF are single bytes in Windows-1252, so the bytes split as they stand.
  std::vector<std::string> zeilen =
      TeileZeilen(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  for (std::string& zeile : zeilen) {
    // One decoder serves all lines; its error state accumulates, so the single check after the
    // loop covers every line.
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
  // The size is checked before reading, and reading one byte past the limit catches a file that
  // grew meanwhile. For example, 16 MiB plus 1 byte returns zuGross.
  if (datei.size() > kDateiHoechstens) return zuGross;
  QByteArray bytes = datei.read(kDateiHoechstens + 1);
  if (datei.error() != QFileDevice::NoError) return {datei.errorString()};
  if (bytes.size() > kDateiHoechstens) return zuGross;
  // Checked here because BytesAlsZeilen would otherwise report a missing codec as a file in the
  // wrong encoding.
  if (!QStringDecoder(kKodierung).isValid()) {
    return {OhneKodierung()};
  }
  bool dekodierfehler = false;
  std::vector<std::string> gelesen = BytesAlsZeilen(bytes, &dekodierfehler);
  if (dekodierfehler) {
    return {
        QStringLiteral("Die Datei ist nicht in der Zeichenkodierung Windows-1252 geschrieben.")};
  }
  // zeilen is replaced only on success.
  zeilen = std::move(gelesen);
  return {};
}

Dateifehler ProjektdateiLaden(const QString& dateiname, Anlagendaten& daten, PersDat& persDat,
                              QString& text) {
  std::vector<std::string> zeilen;
  Dateifehler fehler = ProjektdateiLesen(dateiname, zeilen);
  if (!fehler.ok()) return fehler;
  std::string textteil;
  const Ladeergebnis geladen = ProjektLaden(zeilen, daten, persDat, textteil);
  // ProjektLaden's own zuGross flag is passed on, so the caller's headline can still say the file
  // is too large.
  if (!geladen.projekt) return {QString::fromStdString(geladen.fehler), geladen.zuGross};
  // text is set only when the whole load succeeded.
  text = QString::fromStdString(textteil);
  return {};
}

// Returns an empty string on success, otherwise the reason.
QString ProjektdateiSchreiben(const QString& dateiname, const std::vector<std::string>& zeilen) {
  Projektbytes inhalt = ZeilenAlsBytes(zeilen);
  if (!inhalt.fehler.isEmpty()) return inhalt.fehler;
  QSaveFile datei(dateiname);
  if (!datei.open(QIODevice::WriteOnly)) return datei.errorString();
  // A short write cancels, so an existing file of that name stays as it was.
  if (datei.write(inhalt.bytes) != inhalt.bytes.size()) {
    QString grund = datei.errorString();
    datei.cancelWriting();
    return grund;
  }
  // Only a successful commit replaces the target file.
  if (!datei.commit()) return datei.errorString();
  return {};
}
