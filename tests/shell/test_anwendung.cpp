// The screens as one program: exactly one of them visible after every transition, screens left
// behind hidden or unloaded as the program expects, and a window's close button ending the run.
#include <QPointer>
#include <QtTest>

#include "calc/frmvarneko.h"
#include "project/form2.h"
#include "report/frmanzeigetafel.h"
#include "shell/anwendung.h"
#include "shell/form1.h"
#include "shell/frmanzeigelesen.h"
#include "support/dialogeattrappe.h"

namespace {

QList<QWidget*> Sichtbar(Anwendung& a) {
  QList<QWidget*> sichtbar;
  const QList<QWidget*> alle = {a.titelseite(), a.lesen(), a.projektblatt(), a.eingabe(),
                                a.ergebnis()};
  for (QWidget* form : alle) {
    if (form && form->isVisible()) sichtbar.append(form);
  }
  return sichtbar;
}

void Entsorgen() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Brings the program to the named screen the way the user gets there.
QWidget* Gehe(Anwendung& a, const QString& ziel) {
  a.start();
  if (ziel == QLatin1String("Titelseite")) return a.titelseite();
  if (ziel == QLatin1String("Leseseite")) {
    a.zeigeLesen();
    return a.lesen();
  }
  a.Titelblatt();
  if (ziel == QLatin1String("Projektblatt")) return a.projektblatt();
  a.zeigeEingabe();
  if (ziel == QLatin1String("Eingabe")) return a.eingabe();
  a.zeigeErgebnis();
  return a.ergebnis();
}

}  // namespace

class AnwendungTest : public QObject {
  Q_OBJECT

 private slots:
  void genauEinBildschirm() {
    DialogeAttrappe dialoge;
    Anwendung a(dialoge);
    a.start();
    QCOMPARE(Sichtbar(a), QList<QWidget*>{a.titelseite()});

    QPointer<Form1> titel = a.titelseite();
    a.Titelblatt();
    Entsorgen();
    QVERIFY(titel.isNull());
    QCOMPARE(Sichtbar(a), QList<QWidget*>{a.projektblatt()});

    QPointer<Form2> blatt = a.projektblatt();
    a.zeigeEingabe();
    QCOMPARE(Sichtbar(a), QList<QWidget*>{a.eingabe()});
    QVERIFY(blatt);  // left behind hidden, not unloaded

    QPointer<frmVarneko> eingabe = a.eingabe();
    a.zeigeErgebnis();
    QCOMPARE(Sichtbar(a), QList<QWidget*>{a.ergebnis()});
    QVERIFY(eingabe);

    QPointer<frmAnzeigeTafel> tafel = a.ergebnis();
    a.zurueckZurEingabe();
    Entsorgen();
    QVERIFY(tafel.isNull());
    QCOMPARE(a.eingabe(), eingabe.data());
    QCOMPARE(Sichtbar(a), QList<QWidget*>{a.eingabe()});
  }

  void schliessenBeendet_data() {
    QTest::addColumn<QString>("bildschirm");
    QTest::newRow("Titelseite") << "Titelseite";
    QTest::newRow("Leseseite") << "Leseseite";
    QTest::newRow("Projektblatt") << "Projektblatt";
    QTest::newRow("Eingabe") << "Eingabe";
    QTest::newRow("Ergebnis") << "Ergebnis";
  }
  void schliessenBeendet() {
    QFETCH(QString, bildschirm);
    DialogeAttrappe dialoge;
    Anwendung a(dialoge);
    QPointer<QWidget> form = Gehe(a, bildschirm);
    QVERIFY(form && form->isVisible());
    QVERIFY(!a.beendet());

    form->close();
    QVERIFY(a.beendet());
    Entsorgen();
    // Every screen is closed, the hidden ones included.
    QVERIFY(form.isNull());
    QVERIFY(!a.titelseite() && !a.lesen() && !a.projektblatt() && !a.eingabe() && !a.ergebnis());
  }
};

QTEST_MAIN(AnwendungTest)
#include "test_anwendung.moc"
