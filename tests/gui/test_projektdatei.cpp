// The file layer of project files: the characters a project text may hold, the file round trip
// through QFile and QSaveFile, what is not a regular file, and a full disk.
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>
#include <string>
#include <vector>

#include "gui/basis/projektdatei.h"
#include "gui/druck/pdfschreiber.h"
#include "gui/druck/rohrdruck.h"
#include "kern/datei/auslagern4751.h"
#include "support/beispielanlage.h"
#include "support/pdfdatei.h"

#ifdef Q_OS_LINUX
#include <sys/mount.h>

#include "support/fifobesuch.h"
#endif

using Zeilen = std::vector<std::string>;

namespace {

QByteArray Inhalt(const QString& datei) {
  QFile f(datei);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(fehlt)");
}

}  // namespace

class TestProjektdatei : public QObject {
  Q_OBJECT

 private slots:
  // A project text may hold exactly the characters a Windows-1252 file can, on one line: of the
  // 256 bytes, the five that stand for no character and the four line ends are out.
  void projekttextWieWindows1252() {
    int zulaessig = 0;
    for (char32_t code = 0; code <= 0xFFFF; ++code) {
      if (code >= 0xD800 && code <= 0xDFFF) continue;
      if (AlsProjekttextSpeicherbar(QString(QChar(char16_t(code))))) ++zulaessig;
    }
    QCOMPARE(zulaessig, 247);
    QVERIFY(AlsProjekttextSpeicherbar(QStringLiteral("Baustraße 1, „Süd“ – 5 €")));
    for (const QString& falsch :
         {QStringLiteral("a\nb"), QStringLiteral("a\u2028b"), QStringLiteral("Ł"),
          QStringLiteral("😀"), QString(QChar(0x81)), QString(QChar(0xD800))}) {
      QVERIFY2(!AlsProjekttextSpeicherbar(falsch), qPrintable(falsch));
    }
  }

  // A file whose bytes are no Windows-1252 text is refused with the line it stands in.
  void undefiniertesByteVerweigert() {
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString name = ordner.filePath(QStringLiteral("kaputt.TXT"));
    QFile datei(name);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.write("4711\r\nM\x81ller\r\n");
    datei.close();
    Zeilen zeilen = {"vorher"};
    const Dateifehler fehler = ProjektdateiLesen(name, zeilen);
    QVERIFY(!fehler.ok());
    QVERIFY2(fehler.grund.contains(QLatin1String("Zeile 2 ")), qPrintable(fehler.grund));
    QCOMPARE(zeilen, Zeilen{"vorher"});
  }

  void dateiSchreibenUndLesen() {
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString name = ordner.filePath(QStringLiteral("Projekt.TXT"));

    Zeilenergebnis inhalt = SchreibeProjektdatei(BeispielProjekt(), ',');
    QVERIFY(!inhalt.fehler);
    // An existing file is replaced.
    {
      QFile alt(name);
      QVERIFY(alt.open(QIODevice::WriteOnly));
      alt.write(QByteArray(100000, 'z'));
    }
    QString fehler = ProjektdateiSchreiben(name, inhalt.zeilen);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));

    QFile roh(name);
    QVERIFY(roh.open(QIODevice::ReadOnly));
    QByteArray bytes = roh.readAll();
    QVERIFY(bytes.startsWith("00042\r\nMeier\r\n"));
    QVERIFY(
        bytes.contains("Baustra\xDF"
                       "e 1\r\n"));
    QVERIFY(bytes.contains("\r\n     Wasserinhalt der Anlage betr\xE4gt:   1200  ltr\r\n"));
    QVERIFY(bytes.endsWith("\r\nTrue\r\n"));

    Zeilen gelesen;
    const Dateifehler lesefehler = ProjektdateiLesen(name, gelesen);
    QVERIFY2(lesefehler.ok(), qPrintable(lesefehler.grund));
    QCOMPARE(gelesen, inhalt.zeilen);
  }

  // Only a regular file is read; anything else is refused at once with what it is. A FIFO's open
  // would wait for a writer: one comes by after a while, so that a reader that waits fails instead
  // of hanging.
  void keineGewoehnlicheDatei_data() {
    QTest::addColumn<QString>("art");
    QTest::addColumn<QString>("grund");
    const QString anfang = QStringLiteral("Das ist keine gewöhnliche Datei, sondern ");
    const QString ende = QStringLiteral("; geladen werden nur gewöhnliche Dateien.");
    QTest::newRow("FIFO") << "fifo" << anfang + "eine benannte Pipe (FIFO)" + ende;
    QTest::newRow("device") << "geraet" << anfang + "ein Gerät" + ende;
    QTest::newRow("folder") << "ordner" << anfang + "ein Ordner" + ende;
  }
  void keineGewoehnlicheDatei() {
#ifndef Q_OS_LINUX
    QSKIP("FIFOs and devices are Linux's");
#else
    QFETCH(QString, art);
    QFETCH(QString, grund);
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    QString name = ordner.filePath(QStringLiteral("Projekt.TXT"));
    if (art == QLatin1String("fifo")) QCOMPARE(::mkfifo(QFile::encodeName(name), 0600), 0);
    if (art == QLatin1String("geraet")) name = QStringLiteral("/dev/zero");
    if (art == QLatin1String("ordner"))
      QVERIFY(QDir(ordner.path()).mkdir(QStringLiteral("Projekt.TXT")));

    Zeilen zeilen = {"vorher"};
    Dateifehler fehler;
    {
      const Fifobesuch besuch(QFile::encodeName(name));
      fehler = ProjektdateiLesen(name, zeilen);
    }
    QCOMPARE(fehler.grund, grund);
    QCOMPARE(zeilen, Zeilen{"vorher"});
#endif
  }

  // Nor is anything but a regular file replaced: a file written next to a FIFO would take its
  // place.
  void keineGewoehnlicheDateiErsetzt() {
#ifndef Q_OS_LINUX
    QSKIP("FIFOs are Linux's");
#else
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString name = ordner.filePath(QStringLiteral("Projekt.TXT"));
    QCOMPARE(::mkfifo(QFile::encodeName(name), 0600), 0);
    QCOMPARE(ProjektdateiSchreiben(name, {"x"}),
             QStringLiteral("Das ist keine gewöhnliche Datei, sondern eine benannte Pipe (FIFO); "
                            "ersetzt werden nur gewöhnliche Dateien."));
    QVERIFY(QFileInfo(name).exists() && !QFileInfo(name).isFile());
    QCOMPARE(QDir(ordner.path())
                 .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"Projekt.TXT"});
#endif
  }

  // A full disk is named as such, for the project file and for the PDF file, and the old file of
  // that name stays as it was. Needs a small file system of its own, which root can mount. It is
  // detached at once and reached through an open folder, so that it goes with the test even when
  // the test does not end normally.
  void vollerDatentraeger() {
#ifndef Q_OS_LINUX
    QSKIP("a small tmpfs is Linux's");
#else
    QTemporaryDir punkt;
    QVERIFY(punkt.isValid());
    const QByteArray pfad = QFile::encodeName(punkt.path());
    if (::mount("tmpfs", pfad.constData(), "tmpfs", 0, "size=64k") != 0) {
      QSKIP("mounting a tmpfs needs root");
    }
    const int wurzel = ::open(pfad.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::umount2(pfad.constData(), MNT_DETACH);
    QVERIFY(wurzel >= 0);
    const auto schliessen = qScopeGuard([wurzel] { ::close(wurzel); });
    const QDir ordner(QStringLiteral("/proc/self/fd/%1").arg(wurzel));

    const QString projekt = ordner.filePath(QStringLiteral("Projekt.TXT"));
    const QString pdf = ordner.filePath(QStringLiteral("Bericht.pdf"));
    for (const QString& alt : {projekt, pdf}) {
      QFile datei(alt);
      QVERIFY(datei.open(QIODevice::WriteOnly));
      datei.write("alter Inhalt");
    }
    {
      QFile fueller(ordner.filePath(QStringLiteral("voll")));
      QVERIFY(fueller.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
      while (fueller.write(QByteArray(4096, 'x')) > 0) {
      }
    }

    const Zeilenergebnis zeilen = SchreibeProjektdatei(BeispielProjekt(), ',');
    QCOMPARE(ProjektdateiSchreiben(projekt, zeilen.zeilen),
             QStringLiteral("Auf dem Datenträger ist nicht genug Platz."));
    QCOMPARE(
        SchreibePdf(pdf, QStringLiteral("bericht"), Berichtsdruck(BeispielProjekt(), ',').zeichne),
        QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden: Auf dem Datenträger ist "
                       "nicht genug Platz.")
            .arg(QDir::toNativeSeparators(pdf)));
    QCOMPARE(Inhalt(projekt), QByteArray("alter Inhalt"));
    QCOMPARE(Inhalt(pdf), QByteArray("alter Inhalt"));
    QCOMPARE(ordner.entryList(QDir::Files), (QStringList{"Bericht.pdf", "Projekt.TXT", "voll"}));
#endif
  }

  void dateifehlerAlsText() {
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    Zeilen zeilen = {"vorher"};
    QVERIFY(!ProjektdateiLesen(ordner.filePath(QStringLiteral("fehlt.TXT")), zeilen).ok());
    QCOMPARE(zeilen, Zeilen{"vorher"});
    QVERIFY(!ProjektdateiLesen(ordner.path(), zeilen).ok());
    QVERIFY(!ProjektdateiSchreiben(ordner.filePath(QStringLiteral("kein/Ordner.TXT")), {"x"})
                 .isEmpty());
    // Nothing is left behind when a line cannot be encoded.
    const QString name = ordner.filePath(QStringLiteral("Ω.TXT"));
    QVERIFY(!ProjektdateiSchreiben(name, {"Ω"}).isEmpty());
    QVERIFY(!QFile::exists(name));
  }
};

QTEST_MAIN(TestProjektdatei)
#include "test_projektdatei.moc"
