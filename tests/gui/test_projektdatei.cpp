// The file layer of project files: the characters a project text may hold, and the file round
// trip through QFile and QSaveFile.
#include <QFile>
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
