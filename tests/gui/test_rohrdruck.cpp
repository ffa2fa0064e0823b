// The printed report: page header with the project texts, then the body in the printer's form,
// recorded line by line with the column moves, their x positions and the fonts in use. Arial lines
// are compared by their texts and where each column move put the position; Courier lines by the
// character grid.
#include <QFontMetricsF>
#include <QImage>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <functional>

#include "gui/basis/oberflaeche.h"
#include "gui/druck/malziel.h"
#include "gui/druck/nachweisdruck.h"
#include "gui/druck/rohrdruck.h"
#include "support/beispielanlage.h"
#include "support/einbautenbloecke.h"
#include "support/pdfdatei.h"

namespace {

// What a line of the recording shows: its texts with each column move written as [n], the moves
// with the x they put the position to, and the fonts its texts were drawn in.
struct Sprung {
  int spalte;
  double x;
};

struct Zeile {
  QString inhalt;
  QList<Sprung> spruenge;
  QList<QFont> schriften;
  QFont schriftAmEnde;
  double oben = 0;
};

class Aufzeichnung : public Malziel {
 public:
  using Malziel::Malziel;

  void spalte(int n) override {
    Malziel::spalte(n);
    aktuell().inhalt += QStringLiteral("[%1]").arg(n);
    aktuell().spruenge.append({n, position().x()});
  }
  void text(std::string_view utf8) override {
    aktuell().inhalt += QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    aktuell().schriften.append(schrift());
    Malziel::text(utf8);
    rechtesEnde = qMax(rechtesEnde, position().x());
  }
  void zeilenende() override {
    aktuell().schriftAmEnde = schrift();
    Malziel::zeilenende();
    offen_ = false;
  }

  QList<Zeile> liste;
  double rechtesEnde = 0;

 private:
  Zeile& aktuell() {
    if (!offen_) {
      liste.append(Zeile{});
      liste.last().oben = position().y();
      offen_ = true;
    }
    return liste.last();
  }
  bool offen_ = false;
};

// Every piece of text the sink draws, where, and in which font.
struct Stueck {
  double x;
  double y;
  QString text;
  QFont schrift;
  const QPaintDevice* geraet;

  double rechts() const { return x + QFontMetricsF(schrift, geraet).horizontalAdvance(text); }
};

class Stuecke : public Malziel {
 public:
  Stuecke(QPaintDevice& geraet, const QFont& schrift, char dezimal)
      : Malziel(geraet, schrift, dezimal), geraet_(geraet) {}

  QList<Stueck> liste;

 protected:
  void male(const QPointF& links, const QString& stueck) override {
    if (!stueck.isEmpty()) liste.append({links.x(), links.y(), stueck, schrift(), &geraet_});
    Malziel::male(links, stueck);
  }

 private:
  const QPaintDevice& geraet_;
};

QImage A4Bild() {
  // A4 at 96 dpi, the resolution of a QImage that was not told otherwise.
  QImage bild(794, 1123, QImage::Format_RGB32);
  bild.fill(Qt::white);
  return bild;
}

QFont Arial() { return Schrift(QStringLiteral("Arial"), 12, true); }
QFont Courier(bool fett) { return Schrift(QStringLiteral("Courier New"), 10, fett); }

double Spaltenbreite(const QFont& schrift, const QPaintDevice& geraet) {
  return QFontMetricsF(schrift, &geraet).averageCharWidth();
}

bool GleicheSchrift(const QFont& ist, const QFont& soll) {
  return ist.family() == soll.family() && ist.pointSizeF() == soll.pointSizeF() &&
         ist.bold() == soll.bold();
}

QString Blanks(int n) { return QString(n, QLatin1Char(' ')); }

const PersDat kVoll = {"",        "4711",        "Meier",        "12.03.2024",
                       "Schulz",  "Anna",        "Hauptstr. 5",  "12345 Berlin",
                       "030 123", "Baustraße 1", "12345 Berlin", "030 456"};

const QString kIstGleich = QString(70, QLatin1Char('='));
const QString kStrich = QString(70, QLatin1Char('_'));

// The header's lines before the project lines: an empty line, the brand line, three empty lines.
const QStringList kVorspann = {"", "[22]Ormeka/Pro die kleinen Dienstprogramme", "", "", ""};
// The rule under the project lines, two empty lines, the title and its rule.
const QStringList kNachspann = {"[9]" + kIstGleich,
                                "",
                                "",
                                "[9]       Absicherung von Heizungsanlagen ",
                                "[9]       nach Din 4751 Blatt 1 u. 2",
                                "[9]" + kStrich};

const QStringList kRumpfkopf = {
    "", "     Die Beheizung erfolgt durch:", "     Radiatoren                       : 60 ",
    "     Heizplatten                      : 0 ", "     Konvektoren                      : 20 ",
    "     Fussb. u. Deckenstrahlflächen    : 20 ", "     Luftgeräte                       : 0 ",
    "     Wasserinhalt der Anlage beträgt:   1200  ltr", "",
    "     Leistung| Anlage|Tem|Dehnung|Anfangs|Ausdehn|Dehnung| Nutz- |Betriebs|",
    "        Q    | Inhalt| d |Volumen| Druck |Gefäss |Faktor |Faktor | Druck  |",
    "        kW   |  ltr  |°C | ltr   |   m   | ltr   |       |       |  Bar   |",
    "     --------|-------|---|-------|-------|-------|-------|-------|--------|",
    // Each number from its column: 7, 14, 22, 27, 35, 44, 50, 59, 68.
    Blanks(6) + " 51,37 " + " 1200 " + "  " + " 90 " + " " + " 42,7 " + "  " + " 12,5 " + "   " +
        " 140 " + " " + " 0,0356 " + " " + " 0,42 " + "   " + " 2,2 ",
    "", "     E r f o r d e r l i c h e  E i n b a u t e n ",
    "     _____________________________________________"};

// The report's equipment blocks as the printed lines compare them.
QStringList Liste(const Einbautenblock::Zeilen& zeilen) {
  QStringList liste;
  for (const std::string& zeile : zeilen) liste.append(QString::fromStdString(zeile));
  return liste;
}

const QStringList kMembran = Liste(Einbautenblock::kMembran);
const QStringList kHochhub = Liste(Einbautenblock::kHochhub);
const QStringList kGrundregel = Liste(Einbautenblock::kGrundregel);
const QStringList kRegel = Liste(Einbautenblock::kRegel);
const QStringList kOffen = Liste(Einbautenblock::kOffen);
const QStringList kFest = Liste(Einbautenblock::kFest);
const QStringList kIndirekt = Liste(Einbautenblock::kIndirekt);

// The printer's spacing after the blocks of a case row.
const QStringList kDruckende = {"", ""};

// The header has 17 lines: 5 before the project lines, 6 project lines, 6 after them.
constexpr int kKopfzeilen = 17;

using Aenderung = std::function<void(Anlagendaten&)>;

// The longest report: solid fuel and indirect heating, two case rows.
Anlagendaten ZweiFaelle() {
  Anlagendaten daten = BeispielAnlage();
  daten.FesteBrennstoffe = "J";
  daten.IndirekteBeheizung = "J";
  return daten;
}

// A printer writing into the PDF file, laid out as the report prints.
void AufPdf(QPrinter& drucker, const QString& datei) {
  drucker.setOutputFormat(QPrinter::PdfFormat);
  drucker.setOutputFileName(datei);
  SeiteEinrichten(drucker);
}

}  // namespace

class TestRohrdruck : public QObject {
  Q_OBJECT

 private slots:
  // The header's lines: texts, column moves, the x each move put the position to (a multiple of
  // the average character width of the font in use: Arial 12 bold for the project lines and the
  // "=" rule, Courier New 10 bold for the title) and the fonts.
  void seitenkopf_data() {
    QTest::addColumn<PersDat>("persDat");
    QTest::addColumn<QStringList>("projektzeilen");

    QTest::newRow("all eleven texts")
        << kVoll
        << QStringList{"[9]Projekt Nr.: 4711[31]bearbeitet von: Meier[60]Datum: 12.03.2024",
                       "[9]für: Schulz[31]Anna",
                       "[9]in: Hauptstr. 5[40]12345 Berlin",
                       "[9]Telefon: 030 123",
                       "[9]B.V.: Baustraße 1[40]12345 Berlin",
                       "[9]Telefon: 030 456"};
    QTest::newRow("empty texts: the labels alone")
        << PersDat{}
        << QStringList{"[9]Projekt Nr.: [31]bearbeitet von: [60]Datum: ",
                       "[9]für: [31]",
                       "[9]in: [40]",
                       "[9]Telefon: ",
                       "[9]B.V.: [40]",
                       "[9]Telefon: "};
    // Texts printed as stored: blanks stay.
    QTest::newRow("blanks kept") << PersDat{"", " 47 ", "", "", "", "  Anna"}
                                 << QStringList{
                                        "[9]Projekt Nr.:  47 [31]bearbeitet von: [60]Datum: ",
                                        "[9]für: [31]  Anna",
                                        "[9]in: [40]",
                                        "[9]Telefon: ",
                                        "[9]B.V.: [40]",
                                        "[9]Telefon: "};
    // A client name that reaches past column 31 sends the first name to column 31 of the next
    // line; a street past column 40 does the same with the town.
    PersDat lang = kVoll;
    lang[4] = "Bauherrengemeinschaft Sonnenhang Nord";
    lang[6] = "Am Industriepark Sonnenhang 123, Hinterhaus";
    QTest::newRow("long client name and street")
        << lang
        << QStringList{"[9]Projekt Nr.: 4711[31]bearbeitet von: Meier[60]Datum: 12.03.2024",
                       "[9]für: Bauherrengemeinschaft Sonnenhang Nord",
                       "[31]Anna",
                       "[9]in: Am Industriepark Sonnenhang 123, Hinterhaus",
                       "[40]12345 Berlin",
                       "[9]Telefon: 030 123",
                       "[9]B.V.: Baustraße 1[40]12345 Berlin",
                       "[9]Telefon: 030 456"};
  }

  void seitenkopf() {
    QFETCH(PersDat, persDat);
    QFETCH(QStringList, projektzeilen);
    QImage bild = A4Bild();
    Aufzeichnung ziel(bild, QFont(), ',');
    Druckbericht(ziel, {persDat, BeispielAnlage()});

    const QStringList kopf = kVorspann + projektzeilen + kNachspann;
    QVERIFY(ziel.liste.size() > kopf.size());
    for (int i = 0; i < kopf.size(); ++i) {
      QCOMPARE(ziel.liste.at(i).inhalt, kopf.at(i));
    }

    // The first line is empty and in the device's own font; the brand line follows one line
    // spacing of that font lower.
    QVERIFY(GleicheSchrift(ziel.liste.at(0).schriftAmEnde, QFont()));
    QCOMPARE(ziel.liste.at(1).oben, QFontMetricsF(QFont(), &bild).lineSpacing());

    // From the brand line to the "=" rule Arial 12 bold, then the title in Courier New 10 bold.
    const int titel = kopf.size() - 3;
    for (int i = 1; i < kopf.size(); ++i) {
      const QFont soll = i < titel ? Arial() : Courier(true);
      const double w = Spaltenbreite(soll, bild);
      for (const QFont& schrift : ziel.liste.at(i).schriften) {
        QVERIFY2(GleicheSchrift(schrift, soll), qPrintable(kopf.at(i)));
      }
      for (const Sprung& sprung : ziel.liste.at(i).spruenge) {
        QVERIFY2(qAbs(sprung.x - (sprung.spalte - 1) * w) < 1e-6, qPrintable(kopf.at(i)));
      }
    }

    // In the character grid of Courier New the title lines stand from column 9 on.
    const QStringList gitter = ziel.zeilen();
    QCOMPARE(gitter.at(titel), Blanks(15) + "Absicherung von Heizungsanlagen ");
    QCOMPARE(gitter.at(titel + 1), Blanks(15) + "nach Din 4751 Blatt 1 u. 2");
    QCOMPARE(gitter.at(titel + 2), Blanks(8) + kStrich);
  }

  // The long texts of the table above really reach past the columns after them: the push to the
  // next line follows from the rule, not from the test's choice of texts alone.
  void langeTexteReichenUeberDieSpalte() {
    QImage bild = A4Bild();
    const QFontMetricsF arial(Arial(), &bild);
    const double w = arial.averageCharWidth();
    QVERIFY(8 * w + arial.horizontalAdvance(
                        QStringLiteral("für: Bauherrengemeinschaft Sonnenhang Nord")) >
            30 * w);
    QVERIFY(8 * w + arial.horizontalAdvance(
                        QStringLiteral("in: Am Industriepark Sonnenhang 123, Hinterhaus")) >
            39 * w);
    // and the short ones do not
    QVERIFY(30 * w + arial.horizontalAdvance(QStringLiteral("bearbeitet von: Meier")) < 59 * w);
    QVERIFY(8 * w + arial.horizontalAdvance(QStringLiteral("in: Hauptstr. 5")) < 39 * w);
  }

  // The body after the header, character for character, in Courier New 10 regular: the
  // heating-surface block, " d " in the second head line, and two empty lines after the blocks
  // of every case row that applies, all in the one drawing after the one header.
  void rumpf_data() {
    QTest::addColumn<Aenderung>("aenderung");
    QTest::addColumn<QStringList>("bloecke");
    // The example's 140 l fall short of DIN EN 12828 (158,9 l); an open plant has no such vessel.
    QTest::addColumn<bool>("vermerk");
    QTest::newRow("closed plant, diaphragm valve")
        << Aenderung([](Anlagendaten&) {}) << kMembran + kGrundregel + kDruckende << true;
    QTest::newRow("closed plant, full-lift valve")
        << Aenderung([](Anlagendaten& d) { d.HochhubVentil = "J"; })
        << kHochhub + kRegel + kDruckende << true;
    QTest::newRow("open plant") << Aenderung([](Anlagendaten& d) { d.OffeneAnlage = "J"; })
                                << kOffen + kDruckende << false;
    QTest::newRow("solid fuel and indirect heating: two case rows")
        << Aenderung([](Anlagendaten& d) {
             d.FesteBrennstoffe = "J";
             d.IndirekteBeheizung = "J";
           })
        << kMembran + kFest + kDruckende + kMembran + kIndirekt + kDruckende << true;
  }

  void rumpf() {
    QFETCH(Aenderung, aenderung);
    QFETCH(QStringList, bloecke);
    QFETCH(bool, vermerk);
    Anlagendaten daten = BeispielAnlage();
    aenderung(daten);
    QImage bild = A4Bild();
    Aufzeichnung ziel(bild, QFont(), ',');
    Druckbericht(ziel, {kVoll, daten});

    // The remark and an empty line stand between the table's empty line and the equipment head.
    QStringList rumpfkopf = kRumpfkopf;
    if (vermerk) {
      rumpfkopf.insert(rumpfkopf.size() - 2, QString());
      rumpfkopf.insert(rumpfkopf.size() - 3,
                       QStringLiteral("     Achtung: Gefäß zu klein (DIN EN 12828), mindestens "
                                      "158,9 l"));
    }
    const QStringList alle = ziel.zeilen();
    QCOMPARE(alle.mid(kKopfzeilen), rumpfkopf + bloecke);
    // One header only.
    QCOMPARE(alle.filter(QStringLiteral("Ormeka/Pro")).size(), 1);
    QCOMPARE(alle.filter(QStringLiteral("Absicherung von Heizungsanlagen")).size(), 1);

    const QFont soll = Courier(false);
    for (int i = kKopfzeilen; i < ziel.liste.size(); ++i) {
      for (const QFont& schrift : ziel.liste.at(i).schriften) {
        QVERIFY2(GleicheSchrift(schrift, soll), qPrintable(alle.at(i)));
      }
    }
  }

  // On an image the drawing is the same as through a sink of its own, and the device's refusal
  // is reported.
  void seite1DruckAufBild() {
    QImage bild = A4Bild();
    QVERIFY(Seite1Druck(bild, {kVoll, BeispielAnlage()}, ','));
    QImage vergleich = A4Bild();
    {
      Malziel ziel(vergleich, QFont(), ',');
      Druckbericht(ziel, {kVoll, BeispielAnlage()});
    }
    QCOMPARE(bild, vergleich);
    QVERIFY(bild != A4Bild());

    QImage nichts;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("QPainter::begin.*")));
    QVERIFY(!Seite1Druck(nichts, {kVoll, BeispielAnlage()}, ','));
  }

  // On A4 with the report's margins every line ends inside the page, the "=" rule included, and
  // even the longest report (two case rows) fits on one page.
  void passtAufA4() {
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString datei = ordner.filePath(QStringLiteral("a4.pdf"));
    const Anlagendaten daten = ZweiFaelle();
    {
      QPrinter drucker(QPrinter::HighResolution);
      AufPdf(drucker, datei);
      QCOMPARE(drucker.pageLayout().pageSize().id(), QPageSize::A4);
      QCOMPARE(drucker.pageLayout().orientation(), QPageLayout::Portrait);

      Aufzeichnung ziel(drucker, QFont(), ',');
      Druckbericht(ziel, {kVoll, daten});
      QVERIFY(ziel.rechtesEnde <= drucker.width());
      QCOMPARE(ziel.seite(), 1);
      QVERIFY(ziel.beende());
    }
    QCOMPARE(Seitenzahl(datei), 1);
  }

  // Every project text at its longest: the sheet's limits for number and engineer in the widest
  // letter, long texts in the other fields, a place name of one long word. Every piece drawn ends
  // inside the paper, and in drawing order the pieces hold the whole header, character for
  // character but for the blanks where a line breaks.
  // The report and the cross-check page share the header.
  void kopfBleibtAufDemPapier_data() {
    QTest::addColumn<bool>("nachweis");
    QTest::newRow("Bericht") << false;
    QTest::newRow("Gegenpruefung") << true;
  }
  void kopfBleibtAufDemPapier() {
    QFETCH(bool, nachweis);
    PersDat lang;
    lang[1] = "WWWWW";
    lang[2] = "WWWWWWWWW";
    lang[3] = "Freitag, den 13. Dezember 2026";
    lang[4] = "Wohnungseigentümergemeinschaft Sonnenhang Nord, vertreten durch die Verwalterin";
    lang[5] = "Dr. Anna-Katharina Müller-Lüdenscheidt";
    lang[6] = "Oberer Kirchbergweg 123a, Hinterhaus, drittes Obergeschoss links";
    lang[7] = "87654 Hinterobermittelunterschwarzenbachtalsperrenwärterhausen";
    lang[8] = "+49 (0) 8821 123456-789 oder mobil +49 (0) 170 1234567890";
    lang[9] = "Industriestraße 17–19, Halle C, Zufahrt über Tor 4 an der Bahnlinie";
    lang[10] = "82467 Garmisch-Partenkirchen, Ortsteil Burgrain an der Loisach";
    lang[11] = "Bauleitung vor Ort: +49 (0) 8821 987654-321, nur werktags erreichbar";

    QTemporaryDir ordner;
    QPrinter drucker(QPrinter::HighResolution);
    AufPdf(drucker, ordner.filePath(QStringLiteral("kopf.pdf")));
    Stuecke ziel(drucker, QFont(), ',');
    if (nachweis) {
      Nachweisseite(ziel, {lang, BeispielAnlage()}, Nachweiseingaben{});
    } else {
      Druckbericht(ziel, {lang, BeispielAnlage()});
    }
    QVERIFY(ziel.beende());

    QString gezeichnet;
    for (const Stueck& stueck : ziel.liste) {
      QVERIFY2(stueck.x >= 0 && stueck.rechts() <= drucker.width(), qPrintable(stueck.text));
      gezeichnet += stueck.text;
      if (stueck.text.startsWith(QLatin1Char('='))) break;
    }
    QString kopf = QStringLiteral("Ormeka/Pro die kleinen Dienstprogramme");
    const char* labels[] = {
        "", "Projekt Nr.: ", "bearbeitet von: ", "Datum: ", "für: ",    "", "in: ",
        "", "Telefon: ",     "B.V.: ",           "",        "Telefon: "};
    for (int i = 1; i <= kProjekttexte; ++i) {
      kopf += QString::fromUtf8(labels[i]) + QString::fromStdString(lang[std::size_t(i)]);
    }
    kopf += QString(70, QLatin1Char('='));
    gezeichnet.remove(QLatin1Char(' '));
    QCOMPARE(gezeichnet, kopf.remove(QLatin1Char(' ')));
    // The texts really were too long for one line each: the header took more lines than six.
    QVERIFY(ziel.zeilen().indexOf(QRegularExpression(QStringLiteral("^ *=+$"))) > 5 + 6);
  }

  // A date that passes the right edge goes on below its column: each line from column 60 holds
  // whole words, as many as fit, and together they hold "Datum: 13. Dezember 2026".
  void datumAmRand() {
    PersDat texte = kVoll;
    texte[3] = "13. Dezember 2026";
    QTemporaryDir ordner;
    QPrinter drucker(QPrinter::HighResolution);
    AufPdf(drucker, ordner.filePath(QStringLiteral("datum.pdf")));
    Stuecke ziel(drucker, QFont(), ',');
    Druckbericht(ziel, {texte, BeispielAnlage()});
    QVERIFY(ziel.beende());

    const QFontMetricsF arial(Arial(), &drucker);
    const double spalte60 = 59 * Spaltenbreite(Arial(), drucker);
    auto stueck = std::find_if(ziel.liste.cbegin(), ziel.liste.cend(), [](const Stueck& s) {
      return s.text.startsWith(QStringLiteral("Datum: "));
    });
    QVERIFY(stueck != ziel.liste.cend());
    QStringList zeilen;
    double oben = stueck->y - arial.lineSpacing();
    for (; stueck != ziel.liste.cend() && !stueck->text.startsWith(QStringLiteral("für: "));
         ++stueck) {
      QVERIFY(qAbs(stueck->x - spalte60) < 1e-6);
      QCOMPARE(stueck->y, oben + arial.lineSpacing());
      QVERIFY(stueck->rechts() <= drucker.width());
      oben = stueck->y;
      zeilen.append(stueck->text);
    }
    QVERIFY2(zeilen.size() > 1, qPrintable(zeilen.join(QLatin1Char('|'))));
    QCOMPARE(zeilen.join(QLatin1Char(' ')), QStringLiteral("Datum: 13. Dezember 2026"));
    // No line could have taken the next word as well.
    for (qsizetype i = 0; i + 1 < zeilen.size(); ++i) {
      const QString mehr = zeilen.at(i) + QLatin1Char(' ') + zeilen.at(i + 1).section(' ', 0, 0);
      QVERIFY2(spalte60 + arial.horizontalAdvance(mehr) > drucker.width(), qPrintable(mehr));
    }
    // The next project line starts below the date's last line.
    QVERIFY(stueck != ziel.liste.cend());
    QCOMPARE(stueck->y, oben + arial.lineSpacing());
  }

  // One print command, one document: Seite1Druck on a PDF printer leaves one file of one page
  // for a record with two case rows.
  void einDokument() {
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString datei = ordner.filePath(QStringLiteral("zwei.pdf"));
    const Anlagendaten daten = ZweiFaelle();
    {
      QPrinter drucker(QPrinter::HighResolution);
      AufPdf(drucker, datei);
      QVERIFY(Seite1Druck(drucker, {kVoll, daten}, ','));
    }
    QCOMPARE(QDir(ordner.path()).entryList(QDir::Files), QStringList{"zwei.pdf"});
    QCOMPARE(Seitenzahl(datei), 1);
  }
};

QTEST_MAIN(TestRohrdruck)
#include "test_rohrdruck.moc"
