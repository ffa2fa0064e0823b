// The title page and the read-me page on their own: the read-me text character for character,
// the box that shows it whole, the title picture at its size and the captions whole in their
// labels.
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QtTest>

#include "gui/schirme/form1.h"
#include "gui/schirme/frmanzeigelesen.h"
#include "gui/schirme/titelbild.h"

namespace {

QString Blanks(int anzahl) { return QString(anzahl, u' '); }

}  // namespace

class TitelseiteTest : public QObject {
  Q_OBJECT

 private slots:
  void leseText_data();
  void leseText();
  void leseTextImKasten();
  void leseTextGanzErreichbar();
  void titelbild();
  void beschriftungenGanz();
};

void TitelseiteTest::leseText_data() {
  QTest::addColumn<int>("zeile");
  QTest::addColumn<QString>("erwartet");

  QTest::newRow("1") << 1 << QStringLiteral("Sehr geehrter Nutzer.") + Blanks(6);
  QTest::newRow("4 mit 159 Blanks hinten")
      << 4 << Blanks(1) + QStringLiteral("P ro g r a m m b e s c h r e i b u n g:") + Blanks(159);
  QTest::newRow("6 ohne Blanks") << 6
                                 << QStringLiteral(
                                        "4803 und gibt die erfoderlichen Einbauten aus.");
  QTest::newRow("8 mit 21 Blanks in der Mitte")
      << 8
      << QStringLiteral("1. Seite Projet und Personaleingagen:") + Blanks(21) +
             QStringLiteral(
                 "Die ersten drei Felder müssen Ausgefüllt werden sonst wird ein Fehler "
                 "gemeldet.") +
             Blanks(1);
  QTest::newRow("11 mit Anführungszeichen")
      << 11
      << Blanks(81) +
             QStringLiteral(
                 "angezeigt. Nach Anklicken des Feldes \"Rechnen\" mit der Maus wird gerechnet "
                 "und") +
             Blanks(1);
  QTest::newRow("17") << 17 << Blanks(81) + QStringLiteral("Katalog ein.") + Blanks(116);
  QTest::newRow("18 mit Doppelblank nach dem Zitat")
      << 18
      << Blanks(81) +
             QStringLiteral(
                 "Nun können Sie durch Öffnen des Menüs \"Datei\"  weitere Funktionen ausgewählt") +
             Blanks(1);
  QTest::newRow("22") << 22 << Blanks(81) + QStringLiteral("Und nun viel Spass.") + Blanks(4);
}

void TitelseiteTest::leseText() {
  QFETCH(int, zeile);
  QFETCH(QString, erwartet);

  const QString text = frmAnzeigeLesen::leseText();
  QCOMPARE(text.size(), 2970);
  QVERIFY(text.endsWith(QStringLiteral("\r\n")));
  // CR LF after every line and no other line break.
  QCOMPARE(text.count(u'\r'), 22);
  QCOMPARE(text.count(u'\n'), 22);
  const QStringList zeilen = text.split(QStringLiteral("\r\n"));
  QCOMPARE(zeilen.size(), 23);
  QVERIFY(zeilen.last().isEmpty());
  QCOMPARE(zeilen.at(zeile - 1), erwartet);
}

void TitelseiteTest::leseTextImKasten() {
  frmAnzeigeLesen seite;
  auto* kasten = seite.findChild<QPlainTextEdit*>(QStringLiteral("LeseText4751"));
  QVERIFY(kasten);
  QString erwartet = frmAnzeigeLesen::leseText();
  erwartet.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QCOMPARE(kasten->toPlainText(), erwartet);
  QCOMPARE(kasten->blockCount(), 23);
  QVERIFY(!kasten->isReadOnly());
  QCOMPARE(kasten->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  QCOMPARE(kasten->lineWrapMode(), QPlainTextEdit::WidgetWidth);
}

// The text does not fit its box: a scroll bar shows, and at its end the last line, "Und nun viel
// Spass.", stands inside the box.
void TitelseiteTest::leseTextGanzErreichbar() {
  frmAnzeigeLesen seite;
  seite.showMaximized();
  QVERIFY(QTest::qWaitForWindowExposed(&seite));
  auto* kasten = seite.findChild<QPlainTextEdit*>(QStringLiteral("LeseText4751"));
  QTextCursor letzte(kasten->document()->findBlockByNumber(21));
  QVERIFY(letzte.block().text().contains(QStringLiteral("Und nun viel Spass.")));
  QTRY_VERIFY(kasten->verticalScrollBar()->isVisible());
  QVERIFY(!kasten->viewport()->rect().contains(kasten->cursorRect(letzte)));

  kasten->verticalScrollBar()->setValue(kasten->verticalScrollBar()->maximum());
  QVERIFY(kasten->viewport()->rect().contains(kasten->cursorRect(letzte)));
}

void TitelseiteTest::titelbild() {
  Form1 titel;
  auto* bild = titel.findChild<QLabel*>(QStringLiteral("Image1"));
  QVERIFY(bild);
  QCOMPARE(bild->geometry(), QRect(80, 87, 584, 406));
  // Made for the screen's pixel ratio; at 125 % the 406 points are 507.5 pixels, made 508.
  const qreal verhaeltnis = titel.devicePixelRatioF();
  QCOMPARE(bild->pixmap().devicePixelRatio(), verhaeltnis);
  QCOMPARE(bild->pixmap().size(), QSize(qRound(584 * verhaeltnis), qRound(406 * verhaeltnis)));

  // On a scaled screen the picture keeps its size and gains pixels.
  const QImage scharf = Titelbild(2.0);
  QCOMPARE(scharf.size(), QSize(1168, 812));
  QCOMPARE(scharf.deviceIndependentSize(), QSizeF(584, 406));
}

// Every caption of the title page stands in its label on one line, none wrapped below it; the
// brand line "ormeka -" ends before its "p" begins.
void TitelseiteTest::beschriftungenGanz() {
  Form1 titel;
  titel.show();
  QVERIFY(QTest::qWaitForWindowExposed(&titel));
  for (QLabel* label : titel.findChildren<QLabel*>()) {
    if (label->text().isEmpty()) continue;
    const QFontMetricsF metrik(label->font());
    QVERIFY2(metrik.horizontalAdvance(label->text()) <= label->width(), qPrintable(label->text()));
    QVERIFY2(label->heightForWidth(label->width()) == label->heightForWidth(QWIDGETSIZE_MAX),
             qPrintable(label->text()));
  }
  auto* ormeka = titel.findChild<QLabel*>(QStringLiteral("Label1"));
  auto* p = titel.findChild<QLabel*>(QStringLiteral("Label6"));
  QCOMPARE(ormeka->text(), QStringLiteral("ormeka -"));
  const double pLinks =
      p->x() + (p->width() - QFontMetricsF(p->font()).horizontalAdvance(p->text())) / 2;
  QVERIFY(ormeka->geometry().right() < pLinks);
  QCOMPARE(ormeka->y(), p->y());
}

QTEST_MAIN(TitelseiteTest)
#include "test_titelseite.moc"
