// Start-up: the title page, its two timers, the read-me page and the way to the project sheet.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "project/form2.h"
#include "shell/anwendung.h"
#include "shell/erstesbild.h"
#include "shell/form1.h"
#include "shell/frmanzeigelesen.h"
#include "shell/titelbild.h"
#include "support/dialogeattrappe.h"

namespace {

QString Blanks(int anzahl) { return QString(anzahl, u' '); }

}  // namespace

class StartTest : public QObject {
  Q_OBJECT

 private slots:
  void titelseiteFuehrtVonSelbstZumProjektblatt();
  void lesenFuehrtZurLeseseite();
  void leseText_data();
  void leseText();
  void leseTextImKasten();
  void titelbild();
  void arbeitNachErstemBild();
};

void StartTest::titelseiteFuehrtVonSelbstZumProjektblatt() {
  DialogeAttrappe dialoge;
  Anwendung anwendung(dialoge);
  anwendung.start();

  QPointer<Form1> titel = anwendung.titelseite();
  QVERIFY(titel);
  QVERIFY(titel->isVisible());
  QCOMPARE(titel->windowTitle(), QStringLiteral("Varneko"));
  auto* lesen = titel->findChild<QPushButton*>(QStringLiteral("Lesen"));
  QVERIFY(lesen);
  QVERIFY(!lesen->isVisible());

  // "Lesen" comes after the first tick; the sheet only after the second timer.
  QTRY_VERIFY_WITH_TIMEOUT(lesen->isVisible(), 2000);
  QVERIFY(!anwendung.projektblatt());

  QTRY_VERIFY_WITH_TIMEOUT(anwendung.projektblatt() && anwendung.projektblatt()->isVisible(), 8000);
  QVERIFY(!anwendung.titelseite());
  QTRY_VERIFY(!titel);
  QTRY_COMPARE(QApplication::focusWidget(), anwendung.projektblatt()->txtPersDat(1));
  QVERIFY(!anwendung.lesen());
}

void StartTest::lesenFuehrtZurLeseseite() {
  DialogeAttrappe dialoge;
  Anwendung anwendung(dialoge);
  anwendung.start();
  QPointer<Form1> titel = anwendung.titelseite();
  auto* lesen = titel->findChild<QPushButton*>(QStringLiteral("Lesen"));
  QTRY_VERIFY_WITH_TIMEOUT(lesen->isVisible(), 2000);

  QTest::mouseClick(lesen, Qt::LeftButton);
  QVERIFY(anwendung.lesen());
  QVERIFY(anwendung.lesen()->isVisible());
  QCOMPARE(anwendung.lesen()->windowTitle(), QStringLiteral("Varneko"));
  QVERIFY(!anwendung.titelseite());
  QTRY_VERIFY(!titel);

  // Well past the moment the title page would have moved on by itself.
  QTest::qWait(3500);
  QVERIFY(!anwendung.projektblatt());
  QVERIFY(anwendung.lesen()->isVisible());

  auto* weiter = anwendung.lesen()->findChild<QPushButton*>(QStringLiteral("cdmWeiter"));
  QVERIFY(weiter);
  QTest::mouseClick(weiter, Qt::LeftButton);
  QVERIFY(anwendung.projektblatt());
  QVERIFY(anwendung.projektblatt()->isVisible());
  QVERIFY(anwendung.lesen());
  QVERIFY(!anwendung.lesen()->isVisible());
  QTRY_COMPARE(QApplication::focusWidget(), anwendung.projektblatt()->txtPersDat(1));
}

void StartTest::leseText_data() {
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

void StartTest::leseText() {
  QFETCH(int, zeile);
  QFETCH(QString, erwartet);

  const QString text = frmAnzeigeLesen::LeseText();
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

void StartTest::leseTextImKasten() {
  frmAnzeigeLesen seite;
  auto* kasten = seite.findChild<QPlainTextEdit*>(QStringLiteral("LeseText4751"));
  QVERIFY(kasten);
  QString erwartet = frmAnzeigeLesen::LeseText();
  erwartet.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QCOMPARE(kasten->toPlainText(), erwartet);
  QCOMPARE(kasten->blockCount(), 23);
  QVERIFY(!kasten->isReadOnly());
  QCOMPARE(kasten->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  QCOMPARE(kasten->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  QCOMPARE(kasten->lineWrapMode(), QPlainTextEdit::WidgetWidth);
}

void StartTest::titelbild() {
  Form1 titel;
  auto* bild = titel.findChild<QLabel*>(QStringLiteral("Image1"));
  QVERIFY(bild);
  QCOMPARE(bild->geometry(), QRect(80, 87, 584, 406));
  QCOMPARE(bild->pixmap().deviceIndependentSize(), QSizeF(584, 406));

  // On a scaled screen the picture keeps its size and gains pixels.
  const QImage scharf = Titelbild(2.0);
  QCOMPARE(scharf.size(), QSize(1168, 812));
  QCOMPARE(scharf.deviceIndependentSize(), QSizeF(584, 406));
}

// Work put off until a window is on the screen: not before its first paint, after it exactly
// once, and not at all once the object it works for is gone.
void StartTest::arbeitNachErstemBild() {
  QWidget fenster;
  QObject kontext;
  int erledigt = 0;
  bool gemaltVorher = false;
  bool gemalt = false;
  struct Maluhr : QObject {
    bool* gemalt;
    bool eventFilter(QObject*, QEvent* ereignis) override {
      if (ereignis->type() == QEvent::Paint) *gemalt = true;
      return false;
    }
  } uhr;
  uhr.gemalt = &gemalt;
  fenster.installEventFilter(&uhr);
  new NachErstemBild(fenster, &kontext, [&] {
    gemaltVorher = gemalt;
    ++erledigt;
  });
  QCoreApplication::processEvents();
  QCOMPARE(erledigt, 0);

  fenster.show();
  QVERIFY(QTest::qWaitForWindowExposed(&fenster));
  QTRY_COMPARE(erledigt, 1);
  QVERIFY(gemaltVorher);
  fenster.repaint();
  fenster.hide();
  fenster.show();
  QTest::qWait(50);
  QCOMPARE(erledigt, 1);

  QWidget zweites;
  auto* verschwindet = new QObject;
  new NachErstemBild(zweites, verschwindet, [&] { ++erledigt; });
  zweites.show();
  delete verschwindet;
  QVERIFY(QTest::qWaitForWindowExposed(&zweites));
  QTest::qWait(50);
  QCOMPARE(erledigt, 1);
}

QTEST_MAIN(StartTest)
#include "test_start.moc"
