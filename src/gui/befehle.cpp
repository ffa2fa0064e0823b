#include "gui/befehle.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrinter>
#include <QScopeGuard>
#include <utility>

#include "gui/basis/dateinamen.h"
#include "gui/basis/dialoge.h"
#include "gui/basis/einstellungen.h"
#include "gui/basis/projektdatei.h"
#include "gui/druck/pdfschreiber.h"
#include "gui/druck/rohrdruck.h"
#include "kern/datei/auslagern4751.h"

namespace {

const QString kTitel = QStringLiteral("Varneko");
const QString kNichtGeladen = QStringLiteral("Die Datei kann nicht geladen werden.");
const QString kZuGross = QStringLiteral("Die angegebene Datei ist zu gross.");
const QString kNichtGespeichert = QStringLiteral("Die Datei wurde nicht gespeichert.");
const QString kNichtGeschrieben = QStringLiteral("Die PDF-Datei wurde nicht geschrieben.");
const QString kUnerwartet = QStringLiteral("Es ist ein unerwarteter Fehler aufgetreten.");

// Either extension names the same format, written in either case by the systems that made the
// file; "Alle Dateien" reaches a project file saved under any other name.
const QString kFilterLaden =
    QStringLiteral("Text(*.TXT *.txt);;Dateien(*.Dat *.dat);;Alle Dateien (*)");
const QString kFilterSpeichern = QStringLiteral("Texte (*.TXT);;Daten(*.Dat)");

QString Anzeige(const QString& pfad) { return QDir::toNativeSeparators(pfad); }

QString NichtGespeichert(const QString& datei) {
  return QStringLiteral("Die Datei wurde nicht gespeichert: %1").arg(Anzeige(datei));
}

// What a command came to: completed, cancelled by the engineer (nothing happened and there is
// nothing to say), or failed.
struct Ausgang {
  bool erledigt = false;
  std::optional<Fehlschlag> fehlschlag;
};

Ausgang Erledigt() { return {true, std::nullopt}; }
Ausgang Abgebrochen() { return {}; }
Ausgang Gescheitert(QString was, QString grund) {
  return {false, Fehlschlag{std::move(was), std::move(grund)}};
}

// The one guard of every command: whatever the command throws, it has failed with `was`, which
// the command may make more precise while it runs (once it knows the file, say).
template <class Befehl>
Ausgang Abgesichert(const QString& was, Befehl&& befehl) {
  try {
    return befehl();
  } catch (...) {
  }
  // Copies of existing texts, so that even a lack of memory cannot throw here.
  return {false, Fehlschlag{was, kUnerwartet}};
}

// A screen's command says its failure in a message box; true when the command completed.
bool AufDemSchirm(QWidget* eltern, Dialoge& dialoge, const Ausgang& ausgang) {
  if (ausgang.fehlschlag) {
    try {
      dialoge.meldung(eltern, ausgang.fehlschlag->was, kTitel, QMessageBox::Warning,
                      ausgang.fehlschlag->grund);
    } catch (...) {
    }
  }
  return ausgang.erledigt;
}

Ausgang Laden(const QString& datei, Projekt& projekt, QString& text) {
  const Dateifehler fehler = ProjektdateiLaden(datei, projekt, text);
  if (fehler.ok()) return Erledigt();
  return Gescheitert(
      fehler.zuGross ? kZuGross : kNichtGeladen,
      QStringLiteral("%1\n%2").arg(Anzeige(QFileInfo(datei).absoluteFilePath()), fehler.grund));
}

// The normal pointer comes back on every way out, a thrown one included. A project loaded on
// the screen heads the list of the files opened last.
Ausgang LadenMitSanduhr(const QString& datei, Projekt& projekt, QString& text) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QScopeGuard zeiger([] { QApplication::restoreOverrideCursor(); });
  Ausgang ausgang = Laden(datei, projekt, text);
  if (ausgang.erledigt) MerkeProjektdatei(datei);
  return ausgang;
}

// A save dialog opens in the folder of the last file, on the name suggested.
QString ImLetztenOrdner(const QString& name) {
  const QString ordner = LetzterOrdner();
  if (ordner.isEmpty()) return name;
  return name.isEmpty() ? ordner + QLatin1Char('/') : QDir(ordner).filePath(name);
}

Ausgang Speichern(const QString& datei, const Projekt& projekt, char dezimal) {
  const Zeilenergebnis inhalt = SchreibeProjektdatei(projekt, dezimal);
  const QString fehler = inhalt.fehler ? QString::fromStdString(*inhalt.fehler)
                                       : ProjektdateiSchreiben(datei, inhalt.zeilen);
  if (fehler.isEmpty()) return Erledigt();
  // An existing file of that name is still the old one: nothing is replaced until everything is
  // written.
  return Gescheitert(NichtGespeichert(datei), fehler);
}

Ausgang Pdf(const QString& datei, const Druckstueck& stueck) {
  // A PDF file is titled after its name, whatever it holds.
  const QString fehler = SchreibePdf(datei, QFileInfo(datei).completeBaseName(), stueck.zeichne);
  if (fehler.isEmpty()) return Erledigt();
  return Gescheitert(kNichtGeschrieben, fehler);
}

// Why a printer that was chosen did not take the report.
QString Druckergrund(const QPrinter& drucker) {
  if (!drucker.outputFileName().isEmpty()) {
    return QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden.")
        .arg(Anzeige(drucker.outputFileName()));
  }
  if (drucker.outputFormat() == QPrinter::PdfFormat) {
    return QStringLiteral("Es ist kein Drucker eingerichtet und keine Datei gewählt.");
  }
  return QStringLiteral("Der Drucker „%1“ hat den Auftrag nicht angenommen.")
      .arg(drucker.printerName());
}

Ausgang Drucken(QWidget* eltern, Dialoge& dialoge, const Druckstueck& stueck) {
  // A default printer in high resolution is the system's default printer, or, where there is
  // none, output into a PDF file that the dialog lets the engineer name.
  QPrinter drucker(QPrinter::HighResolution);
  drucker.setDocName(stueck.dokument);
  drucker.setCreator(kTitel);
  SeiteEinrichten(drucker);
  switch (dialoge.drucker(eltern, drucker)) {
    case Dialoge::Druckwahl::Abgebrochen:
      return Abgebrochen();
    case Dialoge::Druckwahl::Unmoeglich:
      return Gescheitert(
          stueck.nichtGedruckt,
          QStringLiteral("Es ist kein Drucker eingerichtet, auf dem er gedruckt werden kann."));
    case Dialoge::Druckwahl::Drucken:
      break;
  }
  if (!stueck.zeichne(drucker)) {
    return Gescheitert(stueck.nichtGedruckt, Druckergrund(drucker));
  }
  if (drucker.printerState() == QPrinter::Error) {
    return Gescheitert(
        stueck.nichtGedruckt,
        QStringLiteral("Der Drucker „%1“ meldet einen Fehler.").arg(drucker.printerName()));
  }
  return Erledigt();
}

}  // namespace

QString Fehlschlag::zeile() const {
  if (grund.isEmpty()) return was;
  QString einzeilig = grund;
  einzeilig.replace(QLatin1Char('\n'), QStringLiteral(": "));
  return was + QLatin1Char(' ') + einzeilig;
}

std::optional<Fehlschlag> LadeProjektdatei(const QString& datei, Projekt& projekt, QString& text) {
  return Abgesichert(kNichtGeladen, [&] { return Laden(datei, projekt, text); }).fehlschlag;
}

std::optional<Fehlschlag> SpeichereProjektdatei(const QString& datei, const Projekt& projekt,
                                                char dezimal) {
  return Abgesichert(NichtGespeichert(datei), [&] { return Speichern(datei, projekt, dezimal); })
      .fehlschlag;
}

std::optional<Fehlschlag> SpeichereBerichtPdf(const QString& datei, const Projekt& projekt,
                                              char dezimal) {
  return Abgesichert(kNichtGeschrieben, [&] { return Pdf(datei, Berichtsdruck(projekt, dezimal)); })
      .fehlschlag;
}

bool ProjektLaden(QWidget* eltern, Dialoge& dialoge, Projekt& projekt, QString& text) {
  return AufDemSchirm(
      eltern, dialoge, Abgesichert(kNichtGeladen, [&] {
        const QString datei = dialoge.oeffnen(eltern, QStringLiteral("Varneko Datei öffnen"),
                                              kFilterLaden, LetzterOrdner());
        return datei.isEmpty() ? Abgebrochen() : LadenMitSanduhr(datei, projekt, text);
      }));
}

bool ProjektLadenAus(QWidget* eltern, Dialoge& dialoge, const QString& datei, Projekt& projekt,
                     QString& text) {
  return AufDemSchirm(eltern, dialoge, Abgesichert(kNichtGeladen, [&] {
                        return LadenMitSanduhr(datei, projekt, text);
                      }));
}

bool ProjektLadenZuletzt(QWidget* eltern, Dialoge& dialoge, const QString& datei, Projekt& projekt,
                         QString& text) {
  return AufDemSchirm(
      eltern, dialoge, Abgesichert(kNichtGeladen, [&] {
        if (QFileInfo::exists(datei)) return LadenMitSanduhr(datei, projekt, text);
        VergissProjektdatei(datei);
        return Gescheitert(
            QStringLiteral("Die Datei „%1“ gibt es nicht mehr.").arg(Anzeige(datei)),
            QStringLiteral("Sie wurde aus der Liste der zuletzt geöffneten Dateien genommen."));
      }));
}

bool ProjektSpeichern(QWidget* eltern, Dialoge& dialoge, const Projekt& projekt, char dezimal) {
  QString was = kNichtGespeichert;
  return AufDemSchirm(
      eltern, dialoge, Abgesichert(was, [&] {
        QString datei = dialoge.speichernUnter(
            eltern, QStringLiteral("Varneko Daten speichern"), kFilterSpeichern,
            ImLetztenOrdner(Dateivorschlag(projekt.persDat, QStringLiteral("TXT"))));
        if (datei.isEmpty()) return Abgebrochen();
        // The real dialog adds the extension of the entry chosen; a name from
        // elsewhere may still lack one, and without it "Laden" would not list it.
        datei = MitEndung(datei, QStringLiteral("TXT"));
        was = NichtGespeichert(datei);
        Ausgang ausgang = Speichern(datei, projekt, dezimal);
        if (ausgang.erledigt) MerkeProjektdatei(datei);
        return ausgang;
      }));
}

bool BerichtDrucken(QWidget* eltern, Dialoge& dialoge, const Projekt& projekt, char dezimal) {
  return DruckstueckDrucken(eltern, dialoge, Berichtsdruck(projekt, dezimal));
}

bool BerichtAlsPdf(QWidget* eltern, Dialoge& dialoge, const Projekt& projekt, char dezimal) {
  return DruckstueckAlsPdf(eltern, dialoge, Berichtsdruck(projekt, dezimal));
}

bool DruckstueckDrucken(QWidget* eltern, Dialoge& dialoge, const Druckstueck& stueck) {
  return AufDemSchirm(eltern, dialoge, Abgesichert(stueck.nichtGedruckt, [&] {
                        return Drucken(eltern, dialoge, stueck);
                      }));
}

bool DruckstueckAlsPdf(QWidget* eltern, Dialoge& dialoge, const Druckstueck& stueck) {
  return AufDemSchirm(eltern, dialoge, Abgesichert(kNichtGeschrieben, [&] {
                        QString datei = dialoge.speichernUnter(eltern, stueck.pdfTitel,
                                                               QStringLiteral("PDF (*.pdf)"),
                                                               ImLetztenOrdner(stueck.vorschlag));
                        if (datei.isEmpty()) return Abgebrochen();
                        // The real dialog adds the extension itself; a name from elsewhere may
                        // still lack it.
                        datei = MitEndung(datei, QStringLiteral("pdf"));
                        Ausgang ausgang = Pdf(datei, stueck);
                        if (ausgang.erledigt) MerkeOrdner(datei);
                        return ausgang;
                      }));
}
