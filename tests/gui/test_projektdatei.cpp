// The bytes of a project file: Windows-1252 with CR LF, and the file round trip through QFile
// and QSaveFile.
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>
#include <string>
#include <vector>

#include "gui/projektdatei.h"
#include "kern/projekt/auslagern4751.h"
#include "support/beispielanlage.h"

using Zeilen = std::vector<std::string>;

class TestProjektdatei : public QObject {
  Q_OBJECT

 private slots:
  void umlauteAlsEinzelneBytes() {
    Zeilen zeilen = {"ä ü Ü 0-120°C cm²", "", "x"};
    Projektbytes kodiert = ZeilenAlsBytes(zeilen);
    QVERIFY2(kodiert.fehler.isEmpty(), qPrintable(kodiert.fehler));
    QCOMPARE(kodiert.bytes, QByteArray("\xE4 \xFC \xDC 0-120\xB0"
                                       "C cm\xB2\r\n\r\nx\r\n"));
    QCOMPARE(BytesAlsZeilen(kodiert.bytes), zeilen);
  }

  void nichtKodierbaresZeichenIstFehler_data() {
    QTest::addColumn<QString>("zeile");
    QTest::newRow("Omega") << QStringLiteral("Ω = 1");
    QTest::newRow("Pfeil") << QStringLiteral("a → b");
    QTest::newRow("Ersatzzeichen") << QString(QChar(0xFFFD));
  }

  void nichtKodierbaresZeichenIstFehler() {
    QFETCH(QString, zeile);
    Projektbytes kodiert = ZeilenAlsBytes({"gut", zeile.toStdString()});
    QVERIFY(!kodiert.fehler.isEmpty());
    QVERIFY(kodiert.fehler.contains(QLatin1String("2")));
    QVERIFY(kodiert.bytes.isEmpty());
  }

  void zeilenTrennen_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("zeilen");
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("LF allein") << QByteArray("a\nb\n") << QStringList{"a", "b"};
    QTest::newRow("letzte ohne Ende") << QByteArray("a\r\nb") << QStringList{"a", "b"};
    QTest::newRow("Leerzeilen") << QByteArray("\r\na\r\n\r\n") << QStringList{"", "a", ""};
    QTest::newRow("leer") << QByteArray() << QStringList{};
    QTest::newRow("CR allein trennt nicht") << QByteArray("a\rb\r\n") << QStringList{"a\rb"};
    QTest::newRow("Blanks bleiben") << QByteArray("  x  \r\n") << QStringList{"  x  "};
  }

  void zeilenTrennen() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, zeilen);
    Zeilen soll;
    for (const QString& z : zeilen) soll.push_back(z.toStdString());
    QCOMPARE(BytesAlsZeilen(bytes), soll);
  }

  // A project text may hold exactly the characters a Windows-1252 file can, on one line: the same
  // set as Qt's own encoder gives, where there is one.
  void projekttextWieWindows1252() {
    QStringEncoder probe("windows-1252");
    if (!probe.isValid()) QSKIP("no Windows-1252 encoder on this system");
    int zulaessig = 0;
    for (char32_t code = 0; code <= 0xFFFF; ++code) {
      if (code >= 0xD800 && code <= 0xDFFF) continue;
      const QString zeichen{QChar(char16_t(code))};
      const bool zeilenumbruch = (code >= 0x0A && code <= 0x0D) || code == 0x85;
      QStringEncoder kodierer("windows-1252");
      const QByteArray bytes = kodierer(zeichen);
      const bool kodierbar = !kodierer.hasError() && bytes.size() == 1;
      QVERIFY2(AlsProjekttextSpeicherbar(zeichen) == (kodierbar && !zeilenumbruch),
               qPrintable(QString::number(uint(code), 16)));
      if (AlsProjekttextSpeicherbar(zeichen)) ++zulaessig;
    }
    // 256 byte values, less line feed, vertical tab, form feed and carriage return.
    QCOMPARE(zulaessig, 252);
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

QTEST_GUILESS_MAIN(TestProjektdatei)
#include "test_projektdatei.moc"
