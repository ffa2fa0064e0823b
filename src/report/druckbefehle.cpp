#include "report/druckbefehle.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrinter>

#include "common/dialoge.h"
#include "report/pdfbericht.h"
#include "report/rohrdruck.h"

namespace {

const QString kTitel = QStringLiteral("Varneko");
const QString kNichtGedruckt = QStringLiteral("Der Bericht wurde nicht gedruckt.");
const QString kNichtGeschrieben = QStringLiteral("Die PDF-Datei wurde nicht geschrieben.");

void Warnung(QWidget* eltern, Dialoge& dialoge, const QString& was, const QString& warum) {
  dialoge.meldung(eltern, was, kTitel, QMessageBox::Warning, warum);
}

// Why a printer that was chosen did not take the report.
QString Druckergrund(const QPrinter& drucker) {
  if (!drucker.outputFileName().isEmpty()) {
    return QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden.")
        .arg(QDir::toNativeSeparators(drucker.outputFileName()));
  }
  if (drucker.outputFormat() == QPrinter::PdfFormat) {
    return QStringLiteral("Es ist kein Drucker eingerichtet und keine Datei gewählt.");
  }
  return QStringLiteral("Der Drucker „%1“ hat den Auftrag nicht angenommen.")
      .arg(drucker.printerName());
}

void Drucken(QWidget* eltern, Dialoge& dialoge, const Anlagendaten& daten, const PersDat& persDat,
             char dezimal) {
  // A default printer in high resolution is the system's default printer, or, where there is
  // none, output into a PDF file that the dialog lets the engineer name.
  QPrinter drucker(QPrinter::HighResolution);
  drucker.setDocName(QStringLiteral("Varneko-Bericht"));
  drucker.setCreator(kTitel);
  SeiteEinrichten(drucker);
  switch (dialoge.drucker(eltern, drucker)) {
    case Dialoge::Druckwahl::Abgebrochen:
      return;
    case Dialoge::Druckwahl::Unmoeglich:
      Warnung(eltern, dialoge, kNichtGedruckt,
              QStringLiteral("Es ist kein Drucker eingerichtet, auf dem er gedruckt werden kann."));
      return;
    case Dialoge::Druckwahl::Drucken:
      break;
  }
  if (!Seite1Druck(drucker, daten, persDat, dezimal)) {
    Warnung(eltern, dialoge, kNichtGedruckt, Druckergrund(drucker));
  } else if (drucker.printerState() == QPrinter::Error) {
    Warnung(eltern, dialoge, kNichtGedruckt,
            QStringLiteral("Der Drucker „%1“ meldet einen Fehler.").arg(drucker.printerName()));
  }
}

void AlsPdf(QWidget* eltern, Dialoge& dialoge, const Anlagendaten& daten, const PersDat& persDat,
            char dezimal) {
  QString datei =
      dialoge.speichernUnter(eltern, QStringLiteral("Varneko Bericht als PDF speichern"),
                             QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"));
  if (datei.isEmpty()) return;
  // The real dialog adds the extension itself; a name from elsewhere may still lack it.
  if (QFileInfo(datei).suffix().isEmpty()) datei += QStringLiteral(".pdf");
  const QString fehler = SchreibePdf(datei, daten, persDat, dezimal);
  if (!fehler.isEmpty()) Warnung(eltern, dialoge, kNichtGeschrieben, fehler);
}

// A failure inside a menu command must not end the program: it is said like any other.
template <class Befehl>
void Abgesichert(QWidget* eltern, Dialoge& dialoge, const QString& was, Befehl befehl) {
  try {
    befehl();
  } catch (...) {
    try {
      Warnung(eltern, dialoge, was, QStringLiteral("Es ist ein unerwarteter Fehler aufgetreten."));
    } catch (...) {
    }
  }
}

}  // namespace

void BerichtDrucken(QWidget* eltern, Dialoge& dialoge, const Anlagendaten& daten,
                    const PersDat& persDat, char dezimal) {
  Abgesichert(eltern, dialoge, kNichtGedruckt,
              [&] { Drucken(eltern, dialoge, daten, persDat, dezimal); });
}

void BerichtAlsPdf(QWidget* eltern, Dialoge& dialoge, const Anlagendaten& daten,
                   const PersDat& persDat, char dezimal) {
  Abgesichert(eltern, dialoge, kNichtGeschrieben,
              [&] { AlsPdf(eltern, dialoge, daten, persDat, dezimal); });
}
