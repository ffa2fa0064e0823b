// The painter sink: the column rule, its record of the lines, where it puts the glyphs and how it
// continues on a new page.
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

#include "gui/basis/oberflaeche.h"
#include "gui/druck/malziel.h"
#include "support/pdfdatei.h"

namespace {

// The report's face as the program asks for it.
QFont Schreibmaschine(double punkte) { return Schrift(QStringLiteral("Courier New"), punkte); }

QImage LeereSeite(int breite = 641, int hoehe = 467) {
  QImage bild(breite, hoehe, QImage::Format_RGB32);
  bild.fill(Qt::white);
  return bild;
}

// Runs a little script of print primitives: "s<n>" column move, "t<text>" text, "z<value>"
// number, "e" end of line.
void Ausfuehren(Berichtsziel& ziel, const QStringList& schritte) {
  for (const QString& schritt : schritte) {
    const QString rest = schritt.mid(1);
    switch (schritt.at(0).toLatin1()) {
      case 's':
        ziel.spalte(rest.toInt());
        break;
      case 't':
        ziel.text(rest.toStdString());
        break;
      case 'z':
        ziel.zahl(rest.toFloat());
        break;
      case 'e':
        ziel.zeilenende();
        break;
      default:
        QFAIL(qPrintable(QStringLiteral("unknown step ") + schritt));
    }
  }
}

QString Blanks(int n) { return QString(n, QLatin1Char(' ')); }

// The x of the leftmost dark pixel in the band of rows [oben, unten), or -1.
int ErstesDunklesX(const QImage& bild, int oben, int unten) {
  for (int x = 0; x < bild.width(); ++x) {
    for (int y = oben; y < unten && y < bild.height(); ++y) {
      if (qGray(bild.pixel(x, y)) < 128) return x;
    }
  }
  return -1;
}

}  // namespace

class TestMalziel : public QObject {
  Q_OBJECT

 private slots:
  // A project text of any length is wrapped whole at its column, every line within the paper,
  // nothing left out: on a PDF writer's 1200 dpi, widths of a whole long text overflow Qt's
  // fixed-point numbers, and a text measured whole for every line takes time growing with the
  // square of its length.
  void langerTextGanzUmbrochen_data() {
    QTest::addColumn<QString>("text");
    QString woerter;
    for (int i = 0; woerter.size() < 350000; ++i) {
      woerter += QStringLiteral("Wort%1 ").arg(i, 5, 10, QLatin1Char('0'));
    }
    QTest::newRow("350000 Zeichen in Wörtern") << woerter;
    QTest::newRow("100000 Zeichen ohne Blank") << QString(100000, QLatin1Char('x'));
  }
  void langerTextGanzUmbrochen() {
    QFETCH(QString, text);
    // A4 at 1200 dpi less the margins; drawn beyond the image's foot is simply not kept.
    QImage bild(9200, 200, QImage::Format_RGB32);
    bild.setDotsPerMeterX(47244);
    bild.setDotsPerMeterY(47244);
    bild.fill(Qt::white);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(12);
    arial.setBold(true);
    Malziel ziel(bild, arial, ',');
    ziel.setzeUmbruch(true);
    ziel.spalte(9);
    ziel.text(("für: " + text).toStdString());
    ziel.zeilenende();
    const QStringList zeilen = ziel.zeilen();
    const double spalte = QFontMetricsF(arial, &bild).averageCharWidth();
    const qsizetype hoechstens = qsizetype(bild.width() / spalte * 2);
    QString alles;
    for (const QString& zeile : zeilen) {
      QVERIFY2(zeile.size() <= hoechstens, qPrintable(QString::number(zeile.size())));
      // Every continued line starts at the column.
      QVERIFY(zeile.startsWith(Blanks(8)));
      alles += zeile;
    }
    // The blanks at the breaks are left out, and a word too long for a line is broken.
    QCOMPARE(alles.remove(QLatin1Char(' ')), QString("für: " + text).remove(QLatin1Char(' ')));
    QVERIFY(ziel.beende());
  }

  void spaltenregel_data() {
    QTest::addColumn<QStringList>("schritte");
    QTest::addColumn<QStringList>("zeilen");

    QTest::newRow("move forward pads with blanks")
        << QStringList{"s6", "tabc", "e"} << QStringList{Blanks(5) + "abc"};
    QTest::newRow("move to the column reached stays on the line")
        << QStringList{"t12345", "s6", "tX", "e"} << QStringList{"12345X"};
    QTest::newRow("move backwards starts a new line")
        << QStringList{"t123456", "s6", "tX", "e"} << QStringList{"123456", Blanks(5) + "X"};
    QTest::newRow("move to the current column twice")
        << QStringList{"s6", "s6", "tX", "e"} << QStringList{Blanks(5) + "X"};
    QTest::newRow("empty statements are empty lines")
        << QStringList{"e", "s6", "ta", "e", "e"} << QStringList{"", Blanks(5) + "a", ""};
    QTest::newRow("line of blanks from a lone column move")
        << QStringList{"s9", "e"} << QStringList{Blanks(8)};
    QTest::newRow("numbers in the report's form") << QStringList{"s7", "z51.37", "s14", "z-1", "e"}
                                                  << QStringList{Blanks(6) + " 51,37 " + "-1 "};
    // A catalogue vessel of 10000 litres from column 44 ends at column 51, past column 50.
    QTest::newRow("wide value pushes the rest of the row onto a new line")
        << QStringList{"s44", "z10000", "s50", "z0.0356", "s59", "z2", "e"}
        << QStringList{Blanks(43) + " 10000 ", Blanks(49) + " 0,0356 " + " " + " 2 "};
    QTest::newRow("open last line counts once it has output")
        << QStringList{"ta", "e", "s3", "tGefäss"} << QStringList{"a", "  Gefäss"};
    QTest::newRow("nothing written, nothing recorded") << QStringList{} << QStringList{};
  }

  void spaltenregel() {
    QFETCH(QStringList, schritte);
    QFETCH(QStringList, zeilen);
    QImage bild = LeereSeite();
    Malziel ziel(bild, Schreibmaschine(9.75), ',');
    Ausfuehren(ziel, schritte);
    QCOMPARE(ziel.zeilen(), zeilen);
  }

  // The position follows the grid of the current font: columns of its average character width,
  // lines of its line spacing.
  void positionAufDemRaster() {
    QImage bild = LeereSeite();
    const QFont schrift = Schreibmaschine(9.75);
    const QFontMetricsF metrik(schrift, &bild);
    const double w = metrik.averageCharWidth();
    Malziel ziel(bild, schrift, ',');
    QCOMPARE(ziel.position(), QPointF(0, 0));

    ziel.spalte(10);
    QCOMPARE(ziel.position(), QPointF(9 * w, 0));
    ziel.text("abc");
    QCOMPARE(ziel.position().x(), 12 * w);
    ziel.spalte(3);  // backwards: next line, column 3
    QCOMPARE(ziel.position(), QPointF(2 * w, metrik.lineSpacing()));
    ziel.zeilenende();
    QCOMPARE(ziel.position(), QPointF(0, 2 * metrik.lineSpacing()));
  }

  // After a font switch columns and line spacing are those of the new font; the position stays
  // where it was.
  void schriftwechsel() {
    QImage bild = LeereSeite();
    QFont arial(QStringLiteral("Arial"));
    arial.setStyleHint(QFont::SansSerif);
    arial.setPointSizeF(12);
    arial.setBold(true);
    const QFont courier = Schreibmaschine(20);
    const double wArial = QFontMetricsF(arial, &bild).averageCharWidth();
    const double wCourier = QFontMetricsF(courier, &bild).averageCharWidth();
    QVERIFY(qAbs(wArial - wCourier) > 1);

    Malziel ziel(bild, arial, ',');
    ziel.spalte(5);
    QCOMPARE(ziel.position().x(), 4 * wArial);
    ziel.setzeSchrift(courier);
    QCOMPARE(ziel.schrift(), courier);
    QCOMPARE(ziel.position().x(), 4 * wArial);
    ziel.zeilenende();
    QCOMPARE(ziel.position().y(), QFontMetricsF(courier, &bild).lineSpacing());
    ziel.spalte(5);
    QCOMPARE(ziel.position().x(), 4 * wCourier);
    QCOMPARE(ziel.spaltenbreite(), wCourier);
  }

  // A "|" placed by a column move and one placed by the glyphs of the text before it stand in
  // the same pixel column, inside the tenth character cell.
  void glyphenStehenAufDemRaster() {
    QImage bild = LeereSeite(200, 60);
    const QFont schrift = Schreibmaschine(9.75);
    QVERIFY(QFontInfo(schrift).fixedPitch());
    const QFontMetricsF metrik(schrift, &bild);
    const double w = metrik.averageCharWidth();
    const int zeile = qCeil(metrik.lineSpacing());
    {
      Malziel ziel(bild, schrift, ',');
      ziel.spalte(10);
      ziel.text("|");
      ziel.zeilenende();
      ziel.text("abcdefghi|");
      ziel.zeilenende();
      ziel.spalte(10);
      ziel.text("|");
      ziel.zeilenende();
    }
    const int x1 = ErstesDunklesX(bild, 0, zeile - 1);
    const int x3 = ErstesDunklesX(bild, 2 * zeile + 1, 3 * zeile);
    QVERIFY(x1 >= qFloor(9 * w));
    QVERIFY(x1 < qCeil(10 * w));
    QCOMPARE(x3, x1);

    // The second line's bar is the last dark glyph of its band.
    int x2 = -1;
    for (int x = bild.width() - 1; x >= 0 && x2 < 0; --x) {
      for (int y = zeile + 1; y < 2 * zeile - 1; ++y) {
        if (qGray(bild.pixel(x, y)) < 128) {
          x2 = x;
          break;
        }
      }
    }
    QCOMPARE(x2, x1);
  }

  // Text stands on the baseline of its line: nothing is drawn above the line's top or below the
  // bottom of the last line.
  void zeilenLiegenUntereinander() {
    QImage bild = LeereSeite(200, 80);
    const QFont schrift = Schreibmaschine(9.75);
    const QFontMetricsF metrik(schrift, &bild);
    {
      Malziel ziel(bild, schrift, ',');
      ziel.zeilenende();
      ziel.text("Hg|");
      ziel.zeilenende();
    }
    const int oben = qFloor(metrik.lineSpacing());
    const int unten = qCeil(2 * metrik.lineSpacing());
    QCOMPARE(ErstesDunklesX(bild, 0, oben), -1);
    QCOMPARE(ErstesDunklesX(bild, unten, bild.height()), -1);
    QVERIFY(ErstesDunklesX(bild, oben, unten) >= 0);
  }

  // A device that cannot be drawn on (a printer that fails to open) still yields the record;
  // ending the drawing reports the failure and starts the next one at the top-left corner.
  void geraetVerweigert() {
    QImage nichts;
    Malziel ziel(nichts, Schreibmaschine(10), ',');
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("QPainter::begin.*")));
    ziel.text("abc");
    QVERIFY(ziel.gescheitert());
    ziel.zeilenende();
    QVERIFY(!ziel.beende());
    QVERIFY(!ziel.gescheitert());
    QCOMPARE(ziel.position(), QPointF(0, 0));
    QCOMPARE(ziel.zeilen(), QStringList{"abc"});
  }

  void beendenSchliesstDieOffeneZeile() {
    QImage bild = LeereSeite();
    Malziel ziel(bild, Schreibmaschine(10), ',');
    ziel.spalte(3);
    ziel.text("a");
    QVERIFY(ziel.beende());
    QCOMPARE(ziel.position(), QPointF(0, 0));
    ziel.text("b");
    QCOMPARE(ziel.zeilen(), (QStringList{"  a", "b"}));
  }

  // On paper a line of text that would reach past the page's bottom starts the next page at its
  // top: with k lines to a page, line i (from 0) stands on page 1 + i / k at height
  // (i mod k) line spacings. The file then holds as many pages.
  void seitenumbruch_data() {
    QTest::addColumn<int>("volleSeiten");
    QTest::addColumn<int>("rest");
    QTest::newRow("one line") << 0 << 1;
    QTest::newRow("a full page") << 1 << 0;
    QTest::newRow("one line more than a page") << 1 << 1;
    QTest::newRow("two pages and a line") << 2 << 1;
  }

  void seitenumbruch() {
    QFETCH(int, volleSeiten);
    QFETCH(int, rest);
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString datei = ordner.filePath(QStringLiteral("seiten.pdf"));
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(datei);
    drucker.setPageLayout(QPageLayout(QPageSize(QSizeF(60, 30), QPageSize::Millimeter),
                                      QPageLayout::Portrait, QMarginsF(5, 5, 5, 5),
                                      QPageLayout::Millimeter));
    const QFont schrift = Schreibmaschine(10);
    const double hoehe = QFontMetricsF(schrift, &drucker).lineSpacing();
    const int k = int(drucker.height() / hoehe);
    QVERIFY(k >= 2);
    const int zeilen = volleSeiten * k + rest;
    const int seiten = 1 + (zeilen - 1) / k;

    Malziel ziel(drucker, schrift, ',');
    for (int i = 0; i < zeilen; ++i) {
      ziel.text("Zeile");
      QCOMPARE(ziel.seite(), 1 + i / k);
      QVERIFY(qAbs(ziel.position().y() - (i % k) * hoehe) < 1e-6);
      ziel.zeilenende();
    }
    // Empty lines at the foot of the last page start no page of their own.
    for (int i = 0; i < k; ++i) ziel.zeilenende();
    QCOMPARE(ziel.seite(), seiten);
    QVERIFY(ziel.beende());
    QCOMPARE(Seitenzahl(datei), seiten);
  }

  // An image is one page: what is below it is cut off, nothing starts over at the top.
  void bildHatEineSeite() {
    QImage bild = LeereSeite(200, 40);
    Malziel ziel(bild, Schreibmaschine(10), ',');
    for (int i = 0; i < 20; ++i) {
      ziel.text("Zeile");
      ziel.zeilenende();
    }
    QCOMPARE(ziel.seite(), 1);
    QVERIFY(ziel.position().y() > bild.height());
  }

  // A picture starts on the line after open text, gets the device's width and its height, draws
  // with the sink's pen and font left as they were, and the text goes on below it. On paper a
  // picture that does not fit below the last line starts the next page; one that fits does not;
  // text that no longer fits below a picture goes on on the next page.
  void bildZwischenDenZeilen_data() {
    QTest::addColumn<double>("anteil");  // of the page height the picture takes
    QTest::addColumn<int>("seite");
    QTest::addColumn<int>("seiten");  // in the file, with a line of text after the picture
    QTest::newRow("fits") << 0.5 << 1 << 1;
    QTest::newRow("does not fit") << 0.999 << 2 << 3;
  }
  void bildZwischenDenZeilen() {
    QFETCH(double, anteil);
    QFETCH(int, seite);
    QFETCH(int, seiten);
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString datei = ordner.filePath(QStringLiteral("bild.pdf"));
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(datei);
    const QFont schrift = Schreibmaschine(10);
    const double zeile = QFontMetricsF(schrift, &drucker).lineSpacing();
    const double hoehe = anteil * drucker.height();

    Malziel ziel(drucker, schrift, ',');
    ziel.text("Zeile");
    QRectF gegeben;
    ziel.bild(hoehe, [&](QPainter& maler, const QRectF& feld) {
      gegeben = feld;
      maler.setPen(Qt::red);
      maler.setFont(QFont(QStringLiteral("Arial"), 30));
      maler.drawRect(feld);
    });
    const double oben = seite == 1 ? zeile : 0;
    QCOMPARE(gegeben, QRectF(0, oben, drucker.width(), hoehe));
    QCOMPARE(ziel.seite(), seite);
    QVERIFY(qAbs(ziel.position().y() - (oben + hoehe)) < 1e-6);
    QCOMPARE(ziel.position().x(), 0.0);
    ziel.text("danach");
    QCOMPARE(ziel.zeilen(), (QStringList{"Zeile", "danach"}));
    QCOMPARE(ziel.schrift(), schrift);
    QVERIFY(ziel.beende());
    QCOMPARE(Seitenzahl(datei), seiten);
  }
};

QTEST_MAIN(TestMalziel)
#include "test_malziel.moc"
