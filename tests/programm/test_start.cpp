// Start-up: the title page's two timers leading on to the project sheet or, by "Lesen", to the
// read-me page, and work put off until a window is on the screen.
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "gui/schirme/form1.h"
#include "gui/schirme/form2.h"
#include "gui/schirme/frmanzeigelesen.h"
#include "programm/anwendung.h"
#include "programm/erstesbild.h"
#include "support/dialogeattrappe.h"

class StartTest : public QObject {
  Q_OBJECT

 private slots:
  void titelseiteFuehrtVonSelbstZumProjektblatt();
  void lesenFuehrtZurLeseseite();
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
