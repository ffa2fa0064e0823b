// Replays the fuzzer's seed files and the sample project files through the real file layer and
// the reader: every file loads or is refused with a reason, and never brings the program down.
// A loaded project saved again must load again. The two seed files are whole projects and load.
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <string>
#include <vector>

#include "project/auslagern4751.h"
#include "project/projektdatei.h"
#include "report/beispielanlage.h"

namespace {

using Zeilen = std::vector<std::string>;

// The folders whose files are replayed; one that does not exist (yet) adds nothing.
QStringList Ordner() {
  return {QStringLiteral(VARNEKO_KORPUS), QStringLiteral(VARNEKO_BEISPIELDATEIEN)};
}

QString Saatdatei(const char* name) {
  return QDir(QStringLiteral(VARNEKO_KORPUS)).filePath(QLatin1String(name));
}

struct Geladen {
  QString fehler;       // the file layer's or the reader's reason; empty when the project loaded
  QString widerspruch;  // what the reader and the loader got wrong; empty when nothing
  Anlagendaten daten;
  PersDat persDat;
  std::string text;
};

// Reads the file and loads it as the program's "Öffnen" does, into values that hold something
// else beforehand, so that a refusal that changes them shows.
Geladen Laden(const QString& pfad) {
  Geladen g{{}, {}, BeispielAnlage(), BeispielTexte(), "vorher"};
  Zeilen zeilen;
  g.fehler = ProjektdateiLesen(pfad, zeilen).grund;
  if (!g.fehler.isEmpty()) return g;
  const Anlagendaten vorher = g.daten;
  const PersDat vorherTexte = g.persDat;

  Ladeergebnis gelesen = LeseProjektdatei(zeilen, g.daten);
  const Ladeergebnis geladen = ProjektLaden(zeilen, g.daten, g.persDat, g.text);
  // The reader and the loader agree, and a refusal names its reason and leaves everything as
  // it was.
  if (gelesen.projekt.has_value() != geladen.projekt.has_value()) {
    g.widerspruch = QStringLiteral("Leser und Laden widersprechen sich");
  } else if (!geladen.projekt) {
    g.fehler = QString::fromStdString(geladen.fehler);
    if (g.fehler.isEmpty() || geladen.fehler != gelesen.fehler) {
      g.widerspruch = QStringLiteral("Ablehnung ohne oder mit anderem Grund");
    } else if (!(g.daten == vorher) || g.persDat != vorherTexte || g.text != "vorher") {
      g.widerspruch = QStringLiteral("Ablehnung hat Werte verändert");
    }
  } else if (!(g.daten == gelesen.projekt->daten) || g.persDat != gelesen.projekt->persDat ||
             g.text != gelesen.projekt->text) {
    g.widerspruch = QStringLiteral("Laden übernimmt nicht, was gelesen wurde");
  }
  return g;
}

}  // namespace

class TestKorpus : public QObject {
  Q_OBJECT

 private slots:
  void ladenOderBegruendetAblehnen_data() {
    QTest::addColumn<QString>("pfad");
    for (const QString& ordner : Ordner()) {
      const QDir dir(ordner);
      for (const QFileInfo& datei : dir.entryInfoList(QDir::Files, QDir::Name)) {
        const QString zeile = dir.dirName() + QLatin1Char('/') + datei.fileName();
        QTest::newRow(qPrintable(zeile)) << datei.filePath();
      }
    }
  }
  void ladenOderBegruendetAblehnen() {
    QFETCH(QString, pfad);
    Geladen g = Laden(pfad);
    QVERIFY2(g.widerspruch.isEmpty(), qPrintable(g.widerspruch));
    if (!g.fehler.isEmpty()) return;  // refused with the reason the user is shown

    // Saved again through the real file layer, the project loads again with the same texts and
    // the same kind of plant.
    Zeilenergebnis erneut = SchreibeProjektdatei(g.daten, g.persDat, ',');
    if (erneut.fehler) {
      QVERIFY(!erneut.fehler->empty());
      return;
    }
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString kopie = ordner.filePath(QStringLiteral("Kopie.TXT"));
    const QString schreibfehler = ProjektdateiSchreiben(kopie, erneut.zeilen);
    if (!schreibfehler.isEmpty()) return;  // a character Windows-1252 cannot hold, named
    Geladen wieder = Laden(kopie);
    QVERIFY2(wieder.widerspruch.isEmpty(), qPrintable(wieder.widerspruch));
    QVERIFY2(wieder.fehler.isEmpty(), qPrintable(wieder.fehler));
    QVERIFY(wieder.persDat == g.persDat);
    QCOMPARE(wieder.daten.OffeneAnlage, g.daten.OffeneAnlage);
    QCOMPARE(wieder.daten.HochhubVentil, g.daten.HochhubVentil);
    QCOMPARE(wieder.daten.TempIndex, g.daten.TempIndex);
  }

  // The seed files are the example plant of the report tests, closed and open, saved as files.
  void saatdateienSindGanzeProjekte_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("offen");
    QTest::newRow("geschlossen") << "geschlossen.TXT"
                                 << "";
    QTest::newRow("offen") << "offen.TXT"
                           << "J";
  }
  void saatdateienSindGanzeProjekte() {
    QFETCH(QString, name);
    QFETCH(QString, offen);
    Geladen g = Laden(Saatdatei(qPrintable(name)));
    QVERIFY2(g.widerspruch.isEmpty(), qPrintable(g.widerspruch));
    QVERIFY2(g.fehler.isEmpty(), qPrintable(g.fehler));
    QCOMPARE(g.persDat[1], std::string("00042"));
    QCOMPARE(g.persDat[2], std::string("Meier"));
    QCOMPARE(QString::fromStdString(g.daten.OffeneAnlage), offen);
    QCOMPARE(g.daten.TempIndex, std::int16_t{6});
    QCOMPARE(g.daten.Leistung, 51.37f);
    QCOMPARE(g.daten.KatalogGefaess, 140.0f);
    QCOMPARE(g.daten.MembranDN, std::string("20/25"));
    QCOMPARE(g.daten.ZuluftSeite2, 24.4f);
    // The text part starts with the report's empty first line and ends with the closing line.
    QVERIFY(QByteArray::fromStdString(g.text).startsWith("\r\n"));
    QVERIFY(QByteArray::fromStdString(g.text).endsWith("\r\nTrue\r\n"));

    // Saving the loaded project gives lines that load again and save to the same lines. They are
    // loaded into the same record, as the program does: the open vessel's content is not part of
    // the data block and stays what the record held.
    Zeilenergebnis erste = SchreibeProjektdatei(g.daten, g.persDat, ',');
    QVERIFY(!erste.fehler);
    Ladeergebnis wieder = LeseProjektdatei(erste.zeilen, g.daten);
    QVERIFY2(wieder.projekt, wieder.fehler.c_str());
    Zeilenergebnis zweite =
        SchreibeProjektdatei(wieder.projekt->daten, wieder.projekt->persDat, ',');
    QVERIFY(!zweite.fehler);
    QVERIFY(zweite.zeilen == erste.zeilen);
  }
};

QTEST_GUILESS_MAIN(TestKorpus)
#include "test_korpus.moc"
