// From "Weiter" on the input form to the result page and back with "Zurück", through the real
// screens: operating pressure, vessel check, refused catalogue sizes and a fresh page each time.
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include "gui/schirme/frmanzeigetafel.h"
#include "programm/anwendung.h"
#include "support/eingabeformular.h"

namespace {

// The input form as the program shows it, with the result page the program builds for it.
struct Aufbau : Eingabebedienung {
  Anwendung anwendung{dialoge};

  Aufbau() {
    anwendung.zeigeEingabe();
    form = anwendung.eingabe();
  }
};

const QString kGefaessWarnung = QStringLiteral("Gefäss ist zu klein oder Abblasedruck zu niedrig");
const QString kEingabefehler = QStringLiteral(
    " Überprüfen Sie Ihre Eingaben. Dezimalzeichen ist das Komma. Umschaltung aktiv ? Nur ganze "
    "Zahlen");

// The lines the result page drew, as a screen reader gets them.
QStringList Seitenzeilen(frmAnzeigeTafel* tafel) {
  QWidget* seite = tafel->findChild<QWidget*>(QStringLiteral("picAnsicht"));
  return seite ? seite->accessibleDescription().split(QLatin1Char('\n')) : QStringList();
}

bool ZurueckSichtbar(frmAnzeigeTafel* tafel) {
  return tafel->findChild<QPushButton*>(QStringLiteral("cmdZurueck"))->isVisibleTo(tafel);
}

// The example plant calculated, the catalogue size typed, and "Weiter" pressed.
void Weiter(Aufbau& a, const QStringList& eingaben, const QString& katalog) {
  QVERIFY(QTest::qWaitForWindowActive(a.form));
  a.tippe(eingaben);
  a.klicke(a.knopf(QStringLiteral("cmdRechnen")));
  QVERIFY(a.knopf(QStringLiteral("cmdNaechst"))->isVisible());
  a.tippe({QStringLiteral("txtKatalogGefäss=") + katalog});
  a.dialoge.meldungen.clear();
  a.klicke(a.knopf(QStringLiteral("cmdNaechst")));
}

}  // namespace

class TestErgebnispfad : public QObject {
  Q_OBJECT

 private slots:
  void init() { QApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

  void betriebsdruck_data() {
    QTest::addColumn<QString>("katalog");
    QTest::addColumn<QString>("druck");
    QTest::addColumn<bool>("warnung");
    QTest::newRow("140") << "140"
                         << "1,88" << false;
    QTest::newRow("130") << "130"
                         << "1,98" << false;
    QTest::newRow("126") << "126"
                         << "2,03" << true;
    QTest::newRow("125") << "125"
                         << "2,04" << true;
  }
  void betriebsdruck() {
    QFETCH(QString, katalog);
    QFETCH(QString, druck);
    QFETCH(bool, warnung);
    Aufbau a;
    Weiter(a, Beispielanlage(), katalog);

    frmAnzeigeTafel* tafel = a.anwendung.ergebnis();
    QVERIFY(tafel && tafel->isVisible());
    QVERIFY(!a.form->isVisible());
    QCOMPARE(ZurueckSichtbar(tafel), warnung);
    if (warnung) {
      QCOMPARE(a.dialoge.meldungen.size(), 1);
      QCOMPARE(a.dialoge.meldungen[0].text, kGefaessWarnung);
      QCOMPARE(a.dialoge.meldungen[0].titel, QStringLiteral("Warnung:"));
      QCOMPARE(a.dialoge.meldungen[0].symbol, QMessageBox::Information);
    } else {
      QVERIFY(a.dialoge.meldungen.isEmpty());
    }

    // The value row: each value at its column, in the report's number form.
    const QString wertzeile = QStringLiteral("      ") + " 100 " + "  " + " 1200 " + "  " + " 90 " +
                              " " + " 42,7 " + "  " + " 10 " + "     " + " " + katalog + " " + " " +
                              " 0,0356 " + " " + " 2,94 " + "   " + " " + druck + " ";
    const QStringList zeilen = Seitenzeilen(tafel);
    QVERIFY2(zeilen.contains(wertzeile), qPrintable(zeilen.join(QLatin1Char('\n'))));
    QVERIFY(zeilen.contains(QStringLiteral("     Membran-Gefäss,  Inhalt: ") + katalog +
                            "  ltrVordruck:  1  Bar"));
    QVERIFY(zeilen.contains(
        QStringLiteral("     Membran-Sicherheitsventil Abblasedruck: 2,5  Bar   Nennweite DN: "
                       "20/25")));
  }

  void zurueck_data() {
    QTest::addColumn<QString>("hoehe");
    QTest::addColumn<bool>("neuRechnen");
    QTest::newRow("15 m") << "15" << false;
    // The height box takes three characters, so 15,5 cannot be typed; 16 is the next height.
    QTest::newRow("16 m") << "16" << true;
  }
  void zurueck() {
    QFETCH(QString, hoehe);
    QFETCH(bool, neuRechnen);
    Aufbau a;
    QStringList eingaben = Beispielanlage();
    eingaben.append(QStringLiteral("txtHoehe=") + hoehe);
    // 250 litres leave less than 0,5 bar to the set pressure at both heights.
    Weiter(a, eingaben, QStringLiteral("250"));
    QPointer<frmAnzeigeTafel> tafel = a.anwendung.ergebnis();
    QVERIFY(tafel && ZurueckSichtbar(tafel));

    a.klicke(tafel->findChild<QPushButton*>(QStringLiteral("cmdZurueck")));
    QTRY_VERIFY(tafel.isNull());
    QVERIFY(a.form->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(a.form));
    QCOMPARE(a.knopf(QStringLiteral("cmdRechnen"))->isVisible(), neuRechnen);
    QCOMPARE(a.knopf(QStringLiteral("cmdNaechst"))->isVisible(), !neuRechnen);
    QCOMPARE(a.box(QStringLiteral("txtKatalogGefäss"))->text(), QStringLiteral("250"));
    if (neuRechnen) {
      QCOMPARE(a.fokus(), QStringLiteral("txtAbblasedruck"));
    } else {
      QCOMPARE(a.fokus(), QStringLiteral("txtKatalogGefäss"));
    }
  }

  void weiterNachZurueckZeigtFrischeSeite() {
    Aufbau a;
    Weiter(a, Beispielanlage(), QStringLiteral("125"));
    QPointer<frmAnzeigeTafel> alt = a.anwendung.ergebnis();
    alt->findChild<QAction*>(QStringLiteral("mnuItemSave"))->setEnabled(false);
    a.klicke(alt->findChild<QPushButton*>(QStringLiteral("cmdZurueck")));
    QTRY_VERIFY(alt.isNull());

    a.tippe({QStringLiteral("txtKatalogGefäss=140")});
    a.klicke(a.knopf(QStringLiteral("cmdNaechst")));
    frmAnzeigeTafel* neu = a.anwendung.ergebnis();
    QVERIFY(neu && neu->isVisible());
    QVERIFY(!ZurueckSichtbar(neu));
    QVERIFY(neu->findChild<QAction*>(QStringLiteral("mnuItemSave"))->isEnabled());
    const QString seite = Seitenzeilen(neu).join(QLatin1Char('\n'));
    QVERIFY(seite.contains(QStringLiteral(" 1,88 ")));
    QVERIFY(!seite.contains(QStringLiteral(" 2,04 ")));
    QVERIFY(!seite.contains(QStringLiteral(" 125 ")));
  }

  void katalogAbgelehnt_data() {
    QTest::addColumn<QString>("katalog");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QString>("titel");
    QTest::newRow("leer") << "" << kEingabefehler << "Eingabefehler:";
    QTest::newRow("keine Zahl") << "groß" << kEingabefehler << "Eingabefehler:";
    QTest::newRow("Punkt im Komma-Land") << "80.5" << kEingabefehler << "Eingabefehler:";
    QTest::newRow("gleich Ausdehnvolumen") << "42,7" << kGefaessWarnung << "Warnung:";
    QTest::newRow("kleiner") << "10" << kGefaessWarnung << "Warnung:";
  }
  void katalogAbgelehnt() {
    QFETCH(QString, katalog);
    QFETCH(QString, meldung);
    QFETCH(QString, titel);
    Aufbau a;
    Weiter(a, Beispielanlage(), katalog);

    QCOMPARE(a.dialoge.meldungen.size(), 1);
    QCOMPARE(a.dialoge.meldungen[0].text, meldung);
    QCOMPARE(a.dialoge.meldungen[0].titel, titel);
    QCOMPARE(a.dialoge.meldungen[0].symbol, QMessageBox::Information);
    QVERIFY(a.form->isVisible());
    QVERIFY(!a.anwendung.ergebnis() || !a.anwendung.ergebnis()->isVisible());
    QCOMPARE(a.fokus(), QStringLiteral("txtKatalogGefäss"));
    QCOMPARE(a.anwendung.projekt().daten.Betriebsdruck, 0.0f);
    QCOMPARE(a.anwendung.projekt().daten.HochhubVentil, std::string());
    QCOMPARE(a.anwendung.projekt().daten.MembranDN, std::string());
  }

  // An empty catalogue field, or one of blanks, counts as no vessel at all on an open plant.
  void offeneAnlageOhneZurueck_data() {
    QTest::addColumn<QString>("katalog");
    QTest::newRow("leer") << QString();
    QTest::newRow("Blanks") << QStringLiteral("   ");
  }
  void offeneAnlageOhneZurueck() {
    QFETCH(QString, katalog);
    Aufbau a;
    QVERIFY(QTest::qWaitForWindowActive(a.form));
    a.klicke(a.option(QStringLiteral("optOffenBlatt1")));
    Weiter(a, Beispielanlage(), katalog);

    frmAnzeigeTafel* tafel = a.anwendung.ergebnis();
    QVERIFY(tafel && tafel->isVisible());
    QVERIFY(a.dialoge.meldungen.isEmpty());
    QVERIFY(!ZurueckSichtbar(tafel));
    const QStringList zeilen = Seitenzeilen(tafel);
    QVERIFY(zeilen.contains(QStringLiteral("     Offenes Gefäss; Inhalt mindestens: 53  ltr")));
    QVERIFY(zeilen.contains(QStringLiteral("     Wasserstands-Anzeiger,Hydrometer H= 10  m")));
    QVERIFY(zeilen.contains(QStringLiteral(
        "     Freier Zuluft-Querschnitt: 425  cm²; Seite 1: 14,6 cm; Seite 2: 29,1 cm")));
    QCOMPARE(a.anwendung.projekt().daten.KatalogGefaess, 0.0f);
  }

  // Whatever the user changes after "Rechnen" takes "Weiter" away until the plant is calculated
  // again, and the result page then shows the new calculation.
  void ergebnisGehoertZurEingabe_data() {
    QTest::addColumn<QStringList>("aenderung");  // "name=text" typed, or an option clicked
    QTest::addColumn<QString>("groesse");        // the vessel size of the new calculation
    QTest::addColumn<QString>("zeile");          // a line the new report holds
    // 200 kW of radiators hold 2400 l; 85,4 l x 2,944 = 251,4 l.
    QTest::newRow("Leistung") << QStringList{"txtLeistungkW=200"} << "251,4"
                              << "       200    2400    90   85,4 ";
    // 600 l of radiators and 500 l of panels; 39,2 l x 2,944 = 115,4 l.
    QTest::newRow("Anteile") << QStringList{"txtRadiator=50", "txtHeizplatten=50"} << "115,4"
                             << "       100    1100    90   39,2 ";
    // 3,5 / (3,5 - 1,981) = 2,304; 42,7 l x 2,304 = 98,4 l.
    QTest::newRow("Abblasedruck")
        << QStringList{"txtAbblasedruck=3"} << "98,4"
        << "     Membran-Sicherheitsventil Abblasedruck: 3  Bar   Nennweite DN: 20/25";
    // The plant chosen open only after "Rechnen" with no kind chosen.
    QTest::newRow("Offene Anlage") << QStringList{"optOffenBlatt1"} << "53"
                                   << "     Offenes Gefäss; Inhalt mindestens: 53  ltr";
  }
  void ergebnisGehoertZurEingabe() {
    QFETCH(QStringList, aenderung);
    QFETCH(QString, groesse);
    QFETCH(QString, zeile);
    Aufbau a;
    QVERIFY(QTest::qWaitForWindowActive(a.form));
    a.tippe(Beispielanlage());
    a.klicke(a.knopf(QStringLiteral("cmdRechnen")));
    QLineEdit* gefaess = a.box(QStringLiteral("txtGefässgrösse"));
    QLineEdit* katalog = a.box(QStringLiteral("txtKatalogGefäss"));
    QCOMPARE(gefaess->text(), QStringLiteral("125,7"));
    QCOMPARE(katalog->placeholderText(), QStringLiteral("140"));
    // The catalogue size belongs to "Weiter", not to "Rechnen".
    a.tippe({QStringLiteral("txtKatalogGefäss=400")});
    QVERIFY(a.knopf(QStringLiteral("cmdNaechst"))->isVisible());

    for (const QString& schritt : aenderung) {
      if (schritt.startsWith(QLatin1String("opt"))) {
        a.klicke(a.option(schritt));
      } else {
        a.tippe({schritt});
      }
    }
    QVERIFY(!a.knopf(QStringLiteral("cmdNaechst"))->isVisible());
    QVERIFY(a.knopf(QStringLiteral("cmdRechnen"))->isVisible());
    QCOMPARE(gefaess->text(), QString());
    QCOMPARE(katalog->placeholderText(), QString());

    a.klicke(a.knopf(QStringLiteral("cmdRechnen")));
    QCOMPARE(gefaess->text(), groesse);
    a.dialoge.meldungen.clear();
    a.klicke(a.knopf(QStringLiteral("cmdNaechst")));
    QVERIFY(a.dialoge.meldungen.isEmpty());
    frmAnzeigeTafel* tafel = a.anwendung.ergebnis();
    QVERIFY(tafel && tafel->isVisible());
    const QStringList zeilen = Seitenzeilen(tafel);
    QVERIFY2(zeilen.join(QLatin1Char('\n')).contains(zeile),
             qPrintable(zeilen.join(QLatin1Char('\n'))));
  }

  void nachZurueckGiltDieselbeRegel() {
    Aufbau a;
    Weiter(a, Beispielanlage(), QStringLiteral("125"));
    QPointer<frmAnzeigeTafel> tafel = a.anwendung.ergebnis();
    a.klicke(tafel->findChild<QPushButton*>(QStringLiteral("cmdZurueck")));
    QTRY_VERIFY(tafel.isNull());
    QVERIFY(a.knopf(QStringLiteral("cmdNaechst"))->isVisible());

    a.tippe({QStringLiteral("txtHoehe=12")});
    QVERIFY(!a.knopf(QStringLiteral("cmdNaechst"))->isVisible());
    QVERIFY(a.knopf(QStringLiteral("cmdRechnen"))->isVisible());
    QCOMPARE(a.box(QStringLiteral("txtGefässgrösse"))->text(), QString());
  }

  // The example plant through the real screens: with 140 l the page names DIN EN 12828's minimum
  // under it and Ctrl+N shows the failed cross-check, with 200 l there is no hint and the
  // vessel passes. Escape leaves the page as the one screen.
  void gegenpruefung_data() {
    QTest::addColumn<QString>("katalog");
    QTest::addColumn<QString>("hinweis");
    QTest::addColumn<QString>("urteil");
    QTest::newRow("140") << "140"
                         << "DIN EN 12828: Gefäß zu klein, mindestens 178,5 l – Nachweis mit Strg+N"
                         << "DIN EN 12828: Gefäß zu klein: Vk = 140 l < VN,min = 178,5 l";
    QTest::newRow("200") << "200" << QString()
                         << "DIN EN 12828: Gefäß ausreichend: Vk = 200 l ≥ VN,min = 178,5 l";
  }
  void gegenpruefung() {
    QFETCH(QString, katalog);
    QFETCH(QString, hinweis);
    QFETCH(QString, urteil);
    Aufbau a;
    Weiter(a, Beispielanlage(), katalog);
    frmAnzeigeTafel* tafel = a.anwendung.ergebnis();
    QVERIFY(tafel && QTest::qWaitForWindowActive(tafel));
    auto* zeile = tafel->findChild<QLabel*>(QStringLiteral("lblHinweis"));
    QVERIFY(zeile);
    QCOMPARE(zeile->isVisible() ? zeile->text() : QString(), hinweis);

    QTest::keyClick(tafel, Qt::Key_N, Qt::ControlModifier);
    QPointer<QDialog> fenster = tafel->gegenpruefung();
    QVERIFY(fenster && fenster->isVisible());
    QCOMPARE(fenster->findChild<QLabel*>(QStringLiteral("lblUrteil"))->text(), urteil);
    QTest::keyClick(fenster, Qt::Key_Escape);
    QTRY_VERIFY(fenster.isNull());
    QVERIFY(tafel->isVisible());
    QVERIFY(!a.form->isVisible());
  }
};

QTEST_MAIN(TestErgebnispfad)
#include "test_ergebnispfad.moc"
