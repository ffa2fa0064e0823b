// Printing and PDF export: the PDF file written without a screen, the two commands with the
// print and save dialogs answered by the test, their messages on failure, and the result page's
// menu entries that run them. Neither command may change the record, the project texts or the
// page.
#include <QAction>
#include <QDir>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

#include "report/beispielanlage.h"
#include "report/druckbefehle.h"
#include "report/frmanzeigetafel.h"
#include "report/pdfbericht.h"
#include "shell/anwendung.h"
#include "support/dialogeattrappe.h"
#include "support/pdfdatei.h"

namespace {

using Druckwahl = Dialoge::Druckwahl;

const QString kNichtGedruckt = QStringLiteral("Der Bericht wurde nicht gedruckt.\n");
const QString kNichtGeschrieben = QStringLiteral("Die PDF-Datei wurde nicht geschrieben.\n");

void SchreibeDatei(const QString& datei, const QByteArray& inhalt) {
  QFile f(datei);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(inhalt);
}

void Entsorgen() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace

class TestDruckbefehle : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir* ordner_ = nullptr;
  DialogeAttrappe* dialoge_ = nullptr;
  const Anlagendaten daten_ = BeispielAnlage();
  const PersDat persDat_ = BeispielTexte();

  QString pfad(const QString& name) const { return ordner_->filePath(name); }
  QStringList dateien() const { return QDir(ordner_->path()).entryList(QDir::Files); }

  // Runs a command on copies and checks that they come back unchanged.
  template <class Befehl>
  void unveraendert(Befehl befehl) {
    Anlagendaten daten = daten_;
    PersDat persDat = persDat_;
    befehl(daten, persDat);
    QVERIFY(daten == daten_);
    QVERIFY(persDat == persDat_);
  }

  // No box when `meldung` is empty; otherwise exactly one warning titled "Varneko" whose text and
  // reason below it read `meldung`, "%1" standing for the temporary folder.
  void pruefeMeldung(QString meldung) {
    if (meldung.isEmpty()) {
      QCOMPARE(dialoge_->meldungen.size(), 0);
      return;
    }
    QCOMPARE(dialoge_->meldungen.size(), 1);
    QCOMPARE(dialoge_->meldungen.at(0).text + QLatin1Char('\n') + dialoge_->meldungen.at(0).grund,
             meldung.replace(QStringLiteral("%1"), ordner_->path()));
    QCOMPARE(dialoge_->meldungen.at(0).titel, QStringLiteral("Varneko"));
    QCOMPARE(dialoge_->meldungen.at(0).symbol, QMessageBox::Warning);
  }

 private slots:
  void init() {
    ordner_ = new QTemporaryDir;
    QVERIFY(ordner_->isValid());
    dialoge_ = new DialogeAttrappe;
  }
  void cleanup() {
    delete dialoge_;
    delete ordner_;
  }

  // A finished PDF of one page, and nothing else left in the folder.
  void pdfOhneBildschirm() {
    const QString datei = pfad(QStringLiteral("bericht.pdf"));
    QCOMPARE(SchreibePdf(datei, daten_, persDat_, ','), QString());
    QVERIFY(QFileInfo(datei).size() > 0);
    QVERIFY(DateiInhalt(datei).startsWith("%PDF"));
    QVERIFY(IstPdf(datei));
    QCOMPARE(Seitenzahl(datei), 1);
    QCOMPARE(dateien(), QStringList{"bericht.pdf"});
  }

  void pdfErsetztVorhandeneDatei() {
    const QString datei = pfad(QStringLiteral("bericht.pdf"));
    SchreibeDatei(datei, "alter Inhalt");
    QCOMPARE(SchreibePdf(datei, daten_, persDat_, ','), QString());
    QVERIFY(IstPdf(datei));
    QCOMPARE(dateien(), QStringList{"bericht.pdf"});
  }

  // A file that cannot be written: the reason names the place, and the folder holds afterwards
  // exactly what it held before.
  void pdfScheitert_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("imGrund");
    QTest::newRow("folder missing") << "fehlt/bericht.pdf"
                                    << "fehlt";
    QTest::newRow("name of a folder") << "ordner.pdf"
                                      << "ordner.pdf";
  }

  void pdfScheitert() {
    QFETCH(QString, name);
    QFETCH(QString, imGrund);
    QVERIFY(QDir(ordner_->path()).mkdir(QStringLiteral("ordner.pdf")));
    SchreibeDatei(pfad(QStringLiteral("alt.pdf")), "alter Inhalt");
    const QString grund = SchreibePdf(pfad(name), daten_, persDat_, ',');
    QVERIFY(!grund.isEmpty());
    QVERIFY2(grund.contains(imGrund), qPrintable(grund));
    QCOMPARE(dateien(), QStringList{"alt.pdf"});
    QCOMPARE(DateiInhalt(pfad(QStringLiteral("alt.pdf"))), QByteArray("alter Inhalt"));
    QVERIFY(QFileInfo(pfad(QStringLiteral("ordner.pdf"))).isDir());
  }

  // The print dialog opens on A4 portrait; what it answers decides what follows. A cancel says
  // nothing; a printer that cannot be used or does not take the job is named in a warning box
  // titled "Varneko"; a printer that takes it gets one document of one page.
  void drucken_data() {
    QTest::addColumn<Druckwahl>("wahl");
    QTest::addColumn<QString>("ziel");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<bool>("gedruckt");
    QTest::newRow("cancelled") << Druckwahl::Abgebrochen << "bericht.pdf" << QString() << false;
    QTest::newRow("no dialog possible")
        << Druckwahl::Unmoeglich << "bericht.pdf"
        << kNichtGedruckt + "Es ist kein Drucker eingerichtet, auf dem er gedruckt werden kann."
        << false;
    QTest::newRow("job does not start")
        << Druckwahl::Drucken << "fehlt/bericht.pdf"
        << kNichtGedruckt + "Die Datei „" +
               QDir::toNativeSeparators(QStringLiteral("%1/fehlt/bericht.pdf")) +
               "“ kann nicht geschrieben werden."
        << false;
    QTest::newRow("printed") << Druckwahl::Drucken << "bericht.pdf" << QString() << true;
  }

  void drucken() {
    QFETCH(Druckwahl, wahl);
    QFETCH(QString, ziel);
    QFETCH(QString, meldung);
    QFETCH(bool, gedruckt);
    dialoge_->druckwahl = wahl;
    dialoge_->druckdatei = pfad(ziel);
    unveraendert([&](Anlagendaten& daten, PersDat& persDat) {
      BerichtDrucken(nullptr, *dialoge_, daten, persDat, ',');
    });

    QCOMPARE(dialoge_->druckdialoge, 1);
    QCOMPARE(dialoge_->vorgabe.pageSize().id(), QPageSize::A4);
    QCOMPARE(dialoge_->vorgabe.orientation(), QPageLayout::Portrait);
    pruefeMeldung(meldung);
    QCOMPARE(dateien(), gedruckt ? QStringList{"bericht.pdf"} : QStringList{});
    if (gedruckt) QCOMPARE(Seitenzahl(pfad(ziel)), 1);
  }

  // Two print commands give two reports, each a whole document of its own.
  void zweimalGedruckt() {
    dialoge_->druckwahl = Druckwahl::Drucken;
    for (const QString& name : {QStringLiteral("eins.pdf"), QStringLiteral("zwei.pdf")}) {
      dialoge_->druckdatei = pfad(name);
      BerichtDrucken(nullptr, *dialoge_, daten_, persDat_, ',');
    }
    QCOMPARE(dialoge_->meldungen.size(), 0);
    QCOMPARE(dateien(), (QStringList{"eins.pdf", "zwei.pdf"}));
    QCOMPARE(Seitenzahl(pfad(QStringLiteral("eins.pdf"))), 1);
    QCOMPARE(Seitenzahl(pfad(QStringLiteral("zwei.pdf"))), 1);
    QCOMPARE(QFileInfo(pfad(QStringLiteral("eins.pdf"))).size(),
             QFileInfo(pfad(QStringLiteral("zwei.pdf"))).size());
  }

  // The save dialog asks for a PDF file; ".pdf" goes onto a name without a suffix.
  void alsPdf_data() {
    QTest::addColumn<QString>("antwort");
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("cancelled") << QString() << QString() << QString();
    QTest::newRow("name without suffix") << "bericht"
                                         << "bericht.pdf" << QString();
    QTest::newRow("name with .pdf") << "bericht.pdf"
                                    << "bericht.pdf" << QString();
    QTest::newRow("other suffix kept") << "bericht.v2"
                                       << "bericht.v2" << QString();
    QTest::newRow("folder missing")
        << "fehlt/bericht" << QString()
        << kNichtGeschrieben + "Den Ordner „" +
               QDir::toNativeSeparators(QStringLiteral("%1/fehlt")) + "“ gibt es nicht.";
  }

  void alsPdf() {
    QFETCH(QString, antwort);
    QFETCH(QString, datei);
    QFETCH(QString, meldung);
    if (!antwort.isEmpty()) dialoge_->antworten.append(pfad(antwort));
    unveraendert([&](Anlagendaten& daten, PersDat& persDat) {
      BerichtAlsPdf(nullptr, *dialoge_, daten, persDat, ',');
    });

    QCOMPARE(dialoge_->dateiFilter, QStringList{"PDF (*.pdf)"});
    QCOMPARE(dialoge_->druckdialoge, 0);
    pruefeMeldung(meldung);
    QCOMPARE(dateien(), datei.isEmpty() ? QStringList{} : QStringList{datei});
    if (!datei.isEmpty()) QVERIFY(IstPdf(pfad(datei)));
  }

  // On the result page "&Drucken   " and "Als &PDF speichern…" stand in this order after saving
  // and before ending; both run on the application's record and project texts and leave the page
  // as it was.
  void aufDerErgebnisseite() {
    Anwendung anwendung(*dialoge_);
    anwendung.daten() = daten_;
    anwendung.persDat() = persDat_;
    frmAnzeigeTafel& seite = anwendung.ladeErgebnis();
    anwendung.zeigeErgebnis();
    seite.BerichtAnzeigen();
    const QImage vorher = seite.seitenbild();

    auto* datei = seite.findChild<QMenu*>(QStringLiteral("mnuItemFile"));
    QVERIFY(datei);
    QStringList namen;
    for (QAction* eintrag : datei->actions()) namen.append(eintrag->objectName());
    QCOMPARE(namen, (QStringList{"mnuItemSave", "mnuItemPrinter", "mnuItemPdf", "mnuItemExit"}));

    dialoge_->druckwahl = Druckwahl::Drucken;
    dialoge_->druckdatei = pfad(QStringLiteral("gedruckt.pdf"));
    seite.findChild<QAction*>(QStringLiteral("mnuItemPrinter"))->trigger();
    dialoge_->antworten.append(pfad(QStringLiteral("gespeichert")));
    seite.findChild<QAction*>(QStringLiteral("mnuItemPdf"))->trigger();

    QCOMPARE(dialoge_->druckdialoge, 1);
    QCOMPARE(dialoge_->meldungen.size(), 0);
    QCOMPARE(dateien(), (QStringList{"gedruckt.pdf", "gespeichert.pdf"}));
    QVERIFY(IstPdf(pfad(QStringLiteral("gedruckt.pdf"))));
    QVERIFY(IstPdf(pfad(QStringLiteral("gespeichert.pdf"))));
    QVERIFY(anwendung.daten() == daten_);
    QVERIFY(anwendung.persDat() == persDat_);
    QCOMPARE(anwendung.ergebnis(), &seite);
    QVERIFY(seite.isVisible());
    QCOMPARE(seite.seitenbild(), vorher);

    anwendung.beenden();
    Entsorgen();
  }

  // A print job that does not start leaves the page shown and the program running.
  void fehlschlagAufDerErgebnisseite() {
    Anwendung anwendung(*dialoge_);
    anwendung.daten() = daten_;
    anwendung.persDat() = persDat_;
    frmAnzeigeTafel& seite = anwendung.ladeErgebnis();
    anwendung.zeigeErgebnis();
    dialoge_->druckwahl = Druckwahl::Drucken;
    dialoge_->druckdatei = pfad(QStringLiteral("fehlt/gedruckt.pdf"));
    seite.findChild<QAction*>(QStringLiteral("mnuItemPrinter"))->trigger();

    QCOMPARE(dialoge_->meldungen.size(), 1);
    QCOMPARE(dialoge_->meldungen.at(0).text + QLatin1Char('\n'), kNichtGedruckt);
    QVERIFY(!dialoge_->meldungen.at(0).grund.isEmpty());
    QVERIFY(!anwendung.beendet());
    QCOMPARE(anwendung.ergebnis(), &seite);
    QVERIFY(seite.isVisible());
    QVERIFY(anwendung.daten() == daten_);
    QVERIFY(anwendung.persDat() == persDat_);

    anwendung.beenden();
    Entsorgen();
  }
};

QTEST_MAIN(TestDruckbefehle)
#include "test_druckbefehle.moc"
