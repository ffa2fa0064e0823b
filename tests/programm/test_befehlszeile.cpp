// The command line: what the arguments ask for, the real program answering help, version, a
// wrong option and the PDF of a saved project, and a project file opened after the title page.
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "gui/form2.h"
#include "gui/frmanzeigetext.h"
#include "programm/anwendung.h"
#include "programm/befehlszeile.h"
#include "support/dialogeattrappe.h"

namespace {

const QString kDateien = QStringLiteral(VARNEKO_DATEIEN);

struct Lauf {
  int status = -1;
  QString aus;
  QString fehler;
};

Lauf Starte(const QStringList& argumente) {
  QProcess programm;
  QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
  // Without a display, as a batch job runs: the program must choose its platform itself.
  umgebung.remove(QStringLiteral("QT_QPA_PLATFORM"));
  umgebung.remove(QStringLiteral("DISPLAY"));
  umgebung.remove(QStringLiteral("WAYLAND_DISPLAY"));
  programm.setProcessEnvironment(umgebung);
  programm.start(QStringLiteral(VARNEKO_PROGRAMM), argumente);
  Lauf lauf;
  if (!programm.waitForFinished(60000)) return lauf;
  lauf.status = programm.exitStatus() == QProcess::NormalExit ? programm.exitCode() : -2;
  // Into a pipe the program writes UTF-8 on every system, Windows too.
  lauf.aus = QString::fromUtf8(programm.readAllStandardOutput());
  lauf.fehler = QString::fromUtf8(programm.readAllStandardError());
  return lauf;
}

QByteArray Anfang(const QString& datei) {
  QFile pdf(datei);
  return pdf.open(QIODevice::ReadOnly) ? pdf.read(5) : QByteArray();
}

}  // namespace

class TestBefehlszeile : public QObject {
  Q_OBJECT

 private slots:
  void lesen_data() {
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<int>("art");
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("ausgabe");
    QTest::addColumn<int>("status");
    const int fenster = int(Aufruf::Art::Fenster);
    const int pdf = int(Aufruf::Art::Pdf);
    const int ende = int(Aufruf::Art::Ende);
    QTest::newRow("nichts") << QStringList{} << fenster << ""
                            << "" << 0;
    QTest::newRow("Datei") << QStringList{"a.TXT"} << fenster << "a.TXT"
                           << "" << 0;
    QTest::newRow("Datei mit Blank")
        << QStringList{"Mein Projekt.Dat"} << fenster << "Mein Projekt.Dat"
        << "" << 0;
    QTest::newRow("pdf") << QStringList{"--pdf", "b.pdf", "a.TXT"} << pdf << "a.TXT"
                         << "b.pdf" << 0;
    QTest::newRow("pdf mit =") << QStringList{"--pdf=b.pdf", "a.TXT"} << pdf << "a.TXT"
                               << "b.pdf" << 0;
    QTest::newRow("Hilfe") << QStringList{"--help"} << ende << ""
                           << "" << 0;
    QTest::newRow("-h") << QStringList{"-h"} << ende << ""
                        << "" << 0;
    QTest::newRow("Version") << QStringList{"--version"} << ende << ""
                             << "" << 0;
    QTest::newRow("unbekannt") << QStringList{"--drucken"} << ende << ""
                               << "" << 2;
    QTest::newRow("zwei Dateien") << QStringList{"a.TXT", "b.TXT"} << ende << ""
                                  << "" << 2;
    QTest::newRow("pdf ohne Datei") << QStringList{"--pdf", "b.pdf"} << ende << ""
                                    << "" << 2;
    QTest::newRow("pdf ohne Ausgabe") << QStringList{"--pdf"} << ende << ""
                                      << "" << 2;
  }
  void lesen() {
    QFETCH(QStringList, argumente);
    QFETCH(int, art);
    QFETCH(QString, datei);
    QFETCH(QString, ausgabe);
    QFETCH(int, status);
    const Aufruf aufruf = LiesBefehlszeile(QStringList{"varneko"} + argumente);
    QCOMPARE(int(aufruf.art), art);
    QCOMPARE(aufruf.datei, datei);
    QCOMPARE(aufruf.ausgabe, ausgabe);
    QCOMPARE(aufruf.status, status);
    // Whatever ends the program says something, and a wrong call says how it is right.
    QCOMPARE(aufruf.text.isEmpty(), aufruf.art != Aufruf::Art::Ende);
    if (status == 2) QVERIFY(aufruf.text.contains(QLatin1String("varneko --help")));
  }

  void ohneFenster_data() {
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<bool>("ohne");
    QTest::newRow("nichts") << QStringList{} << false;
    QTest::newRow("Datei") << QStringList{"a.TXT"} << false;
    QTest::newRow("Qt-Stil") << QStringList{"-style", "fusion", "a.TXT"} << false;
    QTest::newRow("Hilfe") << QStringList{"--help"} << true;
    QTest::newRow("pdf mit =") << QStringList{"--pdf=x.pdf", "a.TXT"} << true;
    QTest::newRow("unbekannt") << QStringList{"--drucken"} << true;
  }
  void ohneFenster() {
    QFETCH(QStringList, argumente);
    QFETCH(bool, ohne);
    QList<QByteArray> bytes{"varneko"};
    for (const QString& a : argumente) bytes.append(a.toLocal8Bit());
    QList<char*> argv;
    for (QByteArray& b : bytes) argv.append(b.data());
    QCOMPARE(OhneFenster(int(argv.size()), argv.data()), ohne);
  }

  void programm() {
    Lauf version = Starte({QStringLiteral("--version")});
    QCOMPARE(version.status, 0);
    QCOMPARE(version.aus, QStringLiteral("Varneko %1\n").arg(QStringLiteral(VARNEKO_VERSION)));

    Lauf hilfe = Starte({QStringLiteral("--help")});
    QCOMPARE(hilfe.status, 0);
    QVERIFY(hilfe.aus.startsWith(QLatin1String("Aufruf: varneko [DATEI]\n")));
    QVERIFY(hilfe.aus.contains(QLatin1String("--pdf AUSGABE.pdf")));

    Lauf falsch = Starte({QStringLiteral("--drucken")});
    QCOMPARE(falsch.status, 2);
    QVERIFY(falsch.aus.isEmpty());
    QVERIFY2(falsch.fehler.contains(QStringLiteral("varneko: unbekannte Option „drucken“")),
             qPrintable(falsch.fehler));
  }

  // The report of a saved project as a PDF without any screen; a refused file or an output
  // that cannot be written fails loudly and leaves no PDF behind.
  void pdf_data() {
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("ausgabe");
    QTest::addColumn<bool>("gelingt");
    QTest::newRow("geschlossen") << "geschlossen_membran.TXT"
                                 << "bericht.pdf" << true;
    QTest::newRow("fehlt") << "fehlt.TXT"
                           << "bericht.pdf" << false;
    QTest::newRow("verweigert") << "verweigert.TXT"
                                << "bericht.pdf" << false;
    QTest::newRow("Ausgabeordner fehlt") << "geschlossen_membran.TXT"
                                         << "kein/bericht.pdf" << false;
  }
  void pdf() {
    QFETCH(QString, datei);
    QFETCH(QString, ausgabe);
    QFETCH(bool, gelingt);
    QTemporaryDir ordner;
    QString quelle = kDateien + QLatin1Char('/') + datei;
    if (datei == QLatin1String("verweigert.TXT")) {
      // The data block ends after the temperature step.
      QFile gut(kDateien + QStringLiteral("/geschlossen_membran.TXT"));
      QVERIFY(gut.open(QIODevice::ReadOnly));
      QFile kurz(quelle = ordner.filePath(datei));
      QVERIFY(kurz.open(QIODevice::WriteOnly));
      for (int i = 0; i < 14; ++i) kurz.write(gut.readLine());
    }
    const QString ziel = ordner.filePath(ausgabe);

    Lauf lauf = Starte({QStringLiteral("--pdf"), ziel, quelle});
    if (gelingt) {
      QCOMPARE(lauf.status, 0);
      QCOMPARE(Anfang(ziel), QByteArray("%PDF-"));
    } else {
      QVERIFY(lauf.status > 0);
      QVERIFY2(lauf.fehler.contains(QLatin1String("varneko: ")), qPrintable(lauf.fehler));
      QVERIFY(!QFile::exists(ziel));
      QCOMPARE(QDir(ordner.path()).entryList(QStringList{"*.pdf"}, QDir::Files), QStringList{});
    }
  }

  // The file a desktop hands over is loaded after the title page as "Laden" loads it.
  void dateiNachDemTitelblatt_data() {
    QTest::addColumn<QString>("datei");
    QTest::addColumn<bool>("geladen");
    QTest::newRow("offen") << "offen.Dat" << true;
    QTest::newRow("fehlt") << "fehlt.TXT" << false;
  }
  void dateiNachDemTitelblatt() {
    QFETCH(QString, datei);
    QFETCH(bool, geladen);
    DialogeAttrappe dialoge;
    Anwendung a(dialoge);
    a.start(kDateien + QLatin1Char('/') + datei);
    QVERIFY(!a.textanzeige());
    QTRY_VERIFY_WITH_TIMEOUT(a.projektblatt(), 8000);
    if (geladen) {
      QVERIFY(a.textanzeige() && a.textanzeige()->isVisible());
      QVERIFY(!a.projektblatt()->isVisible());
      auto* rolle = a.textanzeige()->findChild<QPlainTextEdit*>(QStringLiteral("txtTextRolle"));
      QVERIFY(rolle->toPlainText().contains(
          QStringLiteral("     Offenes Gefäss; Inhalt mindestens: 53  ltr\n")));
      QVERIFY(rolle->toPlainText().endsWith(QLatin1String("\nTrue\n")));
      QCOMPARE(a.projekt().persDat[1], std::string("4711"));
    } else {
      QCOMPARE(dialoge.meldungen.size(), 1);
      QCOMPARE(dialoge.meldungen[0].text, QStringLiteral("Die Datei kann nicht geladen werden."));
      QVERIFY(a.projektblatt()->isVisible());
      QVERIFY(!a.textanzeige());
    }
  }
};

QTEST_MAIN(TestBefehlszeile)
#include "test_befehlszeile.moc"
