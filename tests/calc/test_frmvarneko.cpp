// The technical input form as the engineer uses it: typing, choosing the kind of plant and
// pressing "Rechnen", with the message boxes recorded and the focus followed.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "calc/frmvarneko.h"
#include "shell/anwendung.h"
#include "support/dialogeattrappe.h"
#include "support/eingabeformular.h"

namespace {

// Messages are compared character for character, leading blanks included, so these texts must
// match the form's exactly.
const QString kEingabefehler = QStringLiteral(
    " Überprüfen Sie Ihre Eingaben. Dezimalzeichen ist das Komma. Umschaltung aktiv ? Nur ganze "
    "Zahlen");
// Title of the range-correction boxes; non-numeric or empty input uses the title "Eingabefehler:"
// instead.
const QString kBerichtigung = QStringLiteral("Eingabeberichtigung:");
const QString kAnteil =
    QStringLiteral("Bitte Zahlen zwischen 1% und 100% eingeben.wenn kein Anteil 0 eingeben");
const QString kSumme = QStringLiteral(" Die Addition der Heizflächen-Eingabe muss 100 % betragen");
const QString kDruck = QStringLiteral("Bitte Zahlen zwischen 2.0 und 5.0 eingeben.");
const QString kZuNiedrig = QStringLiteral("Abblasedruck zu niedrig für die statische Höhe");

}  // namespace

// Each slot ending in _data feeds rows to the slot of the same name, which QTest runs once per
// row; every slot sets up its own Aufbau.
class TestFrmVarneko : public QObject {
  Q_OBJECT

 private slots:
  void steuerelemente_data();
  void steuerelemente();
  void tabReihenfolge();
  void anfangszustand();
  void pruefkette_data();
  void pruefkette();
  void punktImKommaGebiet();
  void temperaturOhneTabellenstufe();
  void geschlosseneAnlage();
  void offeneAnlage();
  void offeneAnlageMitUngueltigemDruck();
  void festeBrennstoffe_data();
  void festeBrennstoffe();
  void indirekteBeheizung_data();
  void indirekteBeheizung();
  void geltungsbereich();
};

// One row per input box: object name, text of the label whose buddy it is, maximum length and tool
// tip. 32767 is the QLineEdit default, so the computed-size box has no limit of its own. Tips and
// labels are matched as the form shows them.
void TestFrmVarneko::steuerelemente_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("beschriftung");
  QTest::addColumn<int>("maxLaenge");
  QTest::addColumn<QString>("tipp");

  QTest::newRow("Leistung") << "txtLeistungkW"
                            << "Leistung in kW" << 4 << "Zahlen zwischen 5 und 1000 eingeben";
  QTest::newRow("Hoehe") << "txtHoehe"
                         << "Statische Höhe in m" << 3
                         << "Eingabe Höhe der Anlage vom tifsten (Unterkante Kessel) bis zum "
                            "höchsten Punkt (Oberkante Heizkörper) ";
  QTest::newRow("Abblasedruck") << "txtAbblasedruck"
                                << "Abblasedruck des Sicherheitsventils in Bar" << 3
                                << "Eingabe Druck in Bar bei dem das Sicherheitsventil abbläst";
  QTest::newRow("Temperatur")
      << "txtHoechstBTemperatur"
      << "Höchste Betriebstemperatur der Anlage  40-120°C  10 er  Sprung" << 3
      << "Eingabe höchste einsellbare Wächter-Temperatur (Sicherheits-Thermostat)";
  // The label holds 46 blanks between its two parts, and the comparison counts them.
  QTest::newRow("Vorlauf") << "txtVorlauf"
                           << "Betriebstemperatur der Anlage" + QString(46, QLatin1Char(' ')) +
                                  "Vorlauf"
                           << 2 << "Eingabe festgelegte Vorlauftemperatur der Anlage";
  QTest::newRow("Ruecklauf") << "txtRuecklauf"
                             << "Rücklauf" << 2
                             << "Eingabe festgelegte Rücklauftempereatur der Anlage";
  QTest::newRow("Wasserinhalt") << "txtWasserinhalt"
                                << "Wasserinhalt der Anlage oder Teile davon in ltr" << 6
                                << "Eingabe bekanter Wasserinhalt der Anlage";
  QTest::newRow("Radiator") << "txtRadiator"
                            << "Radiatoren" << 3 << "Eingabe Anteil Radiatoren in %";
  QTest::newRow("Heizplatten") << "txtHeizplatten"
                               << "Heizplatten" << 3 << "Eingabe Anteil Heizplatten in %";
  QTest::newRow("Konvektoren") << "txtKonvektoren"
                               << "Konvektoren" << 3 << "Eingabe Anteil Konvektoren in %";
  QTest::newRow("Strahlflaechen") << "txtStrahlflächen"
                                  << "Fussboden - u. Deckenstrahlflächen" << 3
                                  << "Anteil Flächenheizung in %";
  QTest::newRow("Luftgeraete") << "txtLuftgeräte"
                               << "Luftgeräte" << 3 << "Eingabe Anteil der Luftgeräte in %";
  QTest::newRow("Gefaessgroesse") << "txtGefässgrösse"
                                  << "Gefässinhalt errechnet" << 32767
                                  << "zeigt errechnete Gefässgrösse an ";
  QTest::newRow("KatalogGefaess") << "txtKatalogGefäss"
                                  << "Gefässgrösse aus Katalog" << 4 << "Eingabe Gefässgrösse";
}

// Besides the row's values, each box must be centred, empty and enabled, and its accessible name
// must equal its label's text.
void TestFrmVarneko::steuerelemente() {
  QFETCH(QString, name);
  QFETCH(QString, beschriftung);
  QFETCH(int, maxLaenge);
  QFETCH(QString, tipp);

  Aufbau a;
  QLineEdit* feld = a.box(name);
  QVERIFY(feld);
  QCOMPARE(feld->maxLength(), maxLaenge);
  QCOMPARE(feld->toolTip(), tipp);
  QCOMPARE(feld->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  QCOMPARE(feld->text(), QString());
  QVERIFY(feld->isEnabled());

  QLabel* label = nullptr;
  // The label is found by its buddy; if several labels name the same box, the last one found is
  // used.
  for (QLabel* kandidat : a.form->findChildren<QLabel*>()) {
    if (kandidat->buddy() == feld) label = kandidat;
  }
  QVERIFY(label);
  QCOMPARE(label->text(), beschriftung);
  QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(feld);
  QVERIFY(zugang);
  QCOMPARE(zugang->text(QAccessible::Name), beschriftung);
}

// Walks the focus chain once round from the power box and keeps only the listed names, so other
// widgets in the chain do not matter; Rechnen sits between the shares and the size boxes, Nächst
// before the three plant-kind options.
void TestFrmVarneko::tabReihenfolge() {
  const QStringList erwartet = {
      "txtLeistungkW",  "txtHoehe",          "txtAbblasedruck",  "txtHoechstBTemperatur",
      "txtVorlauf",     "txtRuecklauf",      "txtWasserinhalt",  "txtRadiator",
      "txtHeizplatten", "txtKonvektoren",    "txtStrahlflächen", "txtLuftgeräte",
      "cmdRechnen",     "txtGefässgrösse",   "txtKatalogGefäss", "cmdNaechst",
      "optFestBrennst", "optIndirektBeheiz", "optOffenBlatt1"};
  Aufbau a;
  QStringList gefunden;
  QWidget* widget = a.box(QStringLiteral("txtLeistungkW"));
  // The loop ends when the chain comes back to the box it started from.
  do {
    if (erwartet.contains(widget->objectName())) gefunden.append(widget->objectName());
    widget = widget->nextInFocusChain();
  } while (widget != a.box(QStringLiteral("txtLeistungkW")));
  QCOMPARE(gefunden, erwartet);
}

// The state on opening: window title, focus on power, only Rechnen shown, and the three plant-kind
// options unchecked, enabled and without visible text.
void TestFrmVarneko::anfangszustand() {
  Aufbau a;
  QVERIFY(QTest::qWaitForWindowActive(a.form));
  QCOMPARE(a.form->windowTitle(), QStringLiteral("Din4751"));
  QCOMPARE(a.fokus(), QStringLiteral("txtLeistungkW"));
  QVERIFY(a.knopf(QStringLiteral("cmdRechnen"))->isVisible());
  QVERIFY(a.knopf(QStringLiteral("cmdNaechst"))->isHidden());
  for (const char* name : {"optOffenBlatt1", "optFestBrennst", "optIndirektBeheiz"}) {
    QRadioButton* knopf = a.option(QLatin1String(name));
    QVERIFY(knopf);
    QVERIFY(!knopf->isChecked());
    QVERIFY(knopf->isEnabled());
    QCOMPARE(knopf->text(), QString());
  }
  // With no visible text, the options are known to assistive tools only by their accessible names.
  QCOMPARE(a.option(QStringLiteral("optOffenBlatt1"))->accessibleName(),
           QStringLiteral("Offene Anlage nach Din 4751 Blatt 1"));
  QCOMPARE(a.option(QStringLiteral("optFestBrennst"))->accessibleName(),
           QStringLiteral("Geschl. Anlage  m.Feuerung f.feste Brennstoffe < 101 kW"));
  // Cyan window background (128, 255, 255) and white input boxes.
  QCOMPARE(a.form->palette().color(QPalette::Window), QColor(128, 255, 255));
  QCOMPARE(a.box(QStringLiteral("txtLeistungkW"))->palette().color(QPalette::Base),
           QColor(Qt::white));
}

// Each row changes the example plant, presses Rechnen and names the one expected message (none if
// empty), its title and icon, the box that then has focus, and box texts to check afterwards.
void TestFrmVarneko::pruefkette_data() {
  QTest::addColumn<QStringList>("eingaben");  // changes to the example plant
  QTest::addColumn<QString>("meldung");       // empty: the calculation runs to its end
  QTest::addColumn<QString>("titel");
  QTest::addColumn<int>("symbol");
  QTest::addColumn<QString>("fokus");
  QTest::addColumn<QStringList>("danach");  // "name=text" the boxes hold afterwards

  const int info = QMessageBox::Information;
  const QString fehler = QStringLiteral("Eingabefehler:");
  // Shorthand for a row that must pass: no message, focus on the catalogue vessel box.
  auto durch = [](const char* zeile, QStringList eingaben, QStringList danach = {}) {
    QTest::newRow(zeile) << eingaben << QString() << QString() << 0
                         << QStringLiteral("txtKatalogGefäss") << danach;
  };

  // 5 and 1000 kW pass, 4,9 gets the range message, an empty box or letters the generic input
  // error; focus stays on power each time.
  durch("Leistung 5", {"txtLeistungkW=5"});
  QTest::newRow("Leistung 4,9") << QStringList{"txtLeistungkW=4,9"}
                                << "Bitte Zahlen zwischen 5 und 1000 eingeben." << kBerichtigung
                                << info << "txtLeistungkW" << QStringList{};
  durch("Leistung 1000", {"txtLeistungkW=1000"});
  QTest::newRow("Leistung leer") << QStringList{"txtLeistungkW="} << kEingabefehler << fehler
                                 << info << "txtLeistungkW" << QStringList{};
  QTest::newRow("Leistung Buchstaben") << QStringList{"txtLeistungkW=abc"} << kEingabefehler
                                       << fehler << info << "txtLeistungkW" << QStringList{};

  // A height of 2 is refused with focus on the height box.
  QTest::newRow("Hoehe 2") << QStringList{"txtHoehe=2"}
                           << " Bitte Zahlen zwischen 2 und 50 eingeben." << kBerichtigung << info
                           << "txtHoehe" << QStringList{};
  // 50 m pass the height check; no set pressure up to 5 bar is enough for them, though.
  QTest::newRow("Hoehe 50") << QStringList{"txtHoehe=50"} << kZuNiedrig << kBerichtigung << info
                            << "txtAbblasedruck" << QStringList{};
  // 25 m with the substituted 2,5 bar stops on the pressure, and the box keeps the substituted
  // text.
  QTest::newRow("Hoehe 25 Druck 2,5")
      << QStringList{"txtHoehe=25"} << kZuNiedrig << kBerichtigung << info << "txtAbblasedruck"
      << QStringList{"txtAbblasedruck=2,5"};
  // 3,5 bar is enough for 25 m and gives a vessel of 311,9.
  durch("Hoehe 25 Druck 3,5", {"txtHoehe=25", "txtAbblasedruck=3,5"}, {"txtGefässgrösse=311,9"});
  // An empty height gives the generic error with focus on the power box, not on the height box.
  QTest::newRow("Hoehe leer") << QStringList{"txtHoehe="} << kEingabefehler << fehler << info
                              << "txtLeistungkW" << QStringList{};

  // An empty pressure becomes 2,5, a typed 2 is kept as it is, and 5 passes.
  durch("Druck leer", {}, {"txtAbblasedruck=2,5"});
  durch("Druck 2", {"txtAbblasedruck=2"}, {"txtAbblasedruck=2"});
  durch("Druck 5", {"txtAbblasedruck=5"});
  // For the pressure even letters get the range message, not the generic error.
  for (const char* druck : {"5,5", "10", "abc"}) {
    QTest::addRow("Druck %s", druck)
        << QStringList{QStringLiteral("txtAbblasedruck=") + QLatin1String(druck)} << kDruck
        << kBerichtigung << info << "txtAbblasedruck" << QStringList{};
  }

  // 40 °C is refused; 50 and 120 pass.
  QTest::newRow("Temperatur 40") << QStringList{"txtHoechstBTemperatur=40"}
                                 << "Bitte Zahlen zwischen 50 und 120 eingeben." << kBerichtigung
                                 << info << "txtHoechstBTemperatur" << QStringList{};
  durch("Temperatur 50", {"txtHoechstBTemperatur=50"});
  durch("Temperatur 120", {"txtHoechstBTemperatur=120"});

  // Flow 40 and return 30 are refused, each with its own range message and focus.
  QTest::newRow("Vorlauf 40") << QStringList{"txtVorlauf=40"}
                              << "Bitte Zahlen zwischen 40 und 120 eingeben." << kBerichtigung
                              << info << "txtVorlauf" << QStringList{};
  QTest::newRow("Ruecklauf 30") << QStringList{"txtRuecklauf=30"}
                                << "Bitte Zahlen zwischen 30 und 100 eingeben." << kBerichtigung
                                << info << "txtRuecklauf" << QStringList{};
  // Equal flow and return: a box titled "Varneko" without icon, focus on flow.
  QTest::newRow("Vorlauf gleich Ruecklauf")
      << QStringList{"txtVorlauf=70", "txtRuecklauf=70"}
      << "Vorlauftemperetur muss grösser als Rücklauftemperatur sein"
      << "Varneko" << int(QMessageBox::NoIcon) << "txtVorlauf" << QStringList{};

  // An empty water content becomes 0 and passes; 15000 passes and 15001 is refused.
  durch("Wasserinhalt leer", {}, {"txtWasserinhalt=0"});
  durch("Wasserinhalt 15000", {"txtWasserinhalt=15000"});
  QTest::newRow("Wasserinhalt 15001")
      << QStringList{"txtWasserinhalt=15001"} << "Bitte Zahlen zwischen 1 und 15000 eingeben."
      << kBerichtigung << info << "txtWasserinhalt" << QStringList{};

  // With all shares empty each becomes 0, the sum 0 then fails and focus goes to the first share.
  QTest::newRow("Anteile leer") << QStringList{"txtRadiator="} << kSumme << kBerichtigung << info
                                << "txtRadiator"
                                << QStringList{"txtRadiator=0", "txtHeizplatten=0",
                                               "txtKonvektoren=0", "txtStrahlflächen=0",
                                               "txtLuftgeräte=0"};
  // 33 + 33 + 33 = 99 fails the sum; 33 + 33 + 34 and 0,1 + 0,2 + 9,7 + 90 reach 100 and pass.
  QTest::newRow("Anteile 33 33 33")
      << QStringList{"txtRadiator=33", "txtHeizplatten=33", "txtKonvektoren=33"} << kSumme
      << kBerichtigung << info << "txtRadiator" << QStringList{};
  durch("Anteile 33 33 34", {"txtRadiator=33", "txtHeizplatten=33", "txtKonvektoren=34"});
  durch("Anteile 0,1 0,2 9,7 90",
        {"txtRadiator=0,1", "txtHeizplatten=0,2", "txtKonvektoren=9,7", "txtStrahlflächen=90"});
  // The earlier replacements stay in their boxes, the later fields are not looked at.
  QTest::newRow("Anteil 101") << QStringList{"txtHeizplatten=101"} << kAnteil << kBerichtigung
                              << info << "txtHeizplatten"
                              << QStringList{"txtWasserinhalt=0", "txtKonvektoren="};
  // Letters in a share give the generic error with focus moved to the power box.
  QTest::newRow("Anteil Buchstaben") << QStringList{"txtKonvektoren=x"} << kEingabefehler << fehler
                                     << info << "txtLeistungkW" << QStringList{};
}

// The example plant is typed first and the row's changes after it, so they override its values.
void TestFrmVarneko::pruefkette() {
  QFETCH(QStringList, eingaben);
  QFETCH(QString, meldung);
  QFETCH(QString, titel);
  QFETCH(int, symbol);
  QFETCH(QString, fokus);
  QFETCH(QStringList, danach);

  Aufbau a;
  QVERIFY(QTest::qWaitForWindowActive(a.form));
  a.tippe(Beispielanlage());
  a.tippe(eingaben);
  a.klicke(a.knopf(QStringLiteral("cmdRechnen")));

  // A pass shows no message and fills the size box; a stop shows exactly one message and leaves
  // the size box empty.
  if (meldung.isEmpty()) {
    QCOMPARE(a.dialoge.meldungen.size(), 0);
    QVERIFY(!a.box(QStringLiteral("txtGefässgrösse"))->text().isEmpty());
  } else {
    QCOMPARE(a.dialoge.meldungen.size(), 1);
    QCOMPARE(a.dialoge.meldungen[0].text, meldung);
    QCOMPARE(a.dialoge.meldungen[0].titel, titel);
    QCOMPARE(int(a.dialoge.meldungen[0].symbol), symbol);
    QCOMPARE(a.box(QStringLiteral("txtGefässgrösse"))->text(), QString());
  }
  QCOMPARE(a.fokus(), fokus);
  // Rechnen and Nächst swap: after a pass Rechnen is hidden and Nächst shown, after a message the
  // reverse.
  QCOMPARE(a.knopf(QStringLiteral("cmdRechnen"))->isHidden(), meldung.isEmpty());
  QCOMPARE(a.knopf(QStringLiteral("cmdNaechst"))->isHidden(), !meldung.isEmpty());
  for (const QString& eintrag : danach) {
    // Split at the first '=', so an entry such as "txtKonvektoren=" expects an empty box.
    const qsizetype gleich = eintrag.indexOf(QLatin1Char('='));
    QCOMPARE(a.box(eintrag.left(gleich))->text(), Lokal(eintrag.mid(gleich + 1)));
  }
}

void TestFrmVarneko::punktImKommaGebiet() {
  // A point on a decimal-comma system separates groups of digits; "10.5" is no number there.
  Aufbau a;
  QVERIFY(QTest::qWaitForWindowActive(a.form));
  a.tippe(Beispielanlage());
  a.tippe({QStringLiteral("txtLeistungkW=10.5")});
  a.klicke(a.knopf(QStringLiteral("cmdRechnen")));
  // The outcome follows the separator that dezimal() reads from the system locale.
  if (a.anwendung.dezimal() == ',') {
    QCOMPARE(a.dialoge.meldungen.size(), 1);
    QCOMPARE(a.dialoge.meldungen[0].text, kEingabefehler);
    QCOMPARE(a.anwendung.daten().Leistung, 0.0f);
  } else {
    QCOMPARE(a.dialoge.meldungen.size(), 0);
    QCOMPARE(a.anwendung.daten().Leistung, 10.5f);
  }
}

// 55 °C lies in the allowed range but has no table step, so Rechnen gives the generic error, focus
// goes to power and the buttons stay as before.
void TestFrmVarneko::temperaturOhneTabellenstufe() {
  Aufbau a;
  QVERIFY(QTest::qWaitForWindowActive(a.form));
  a.tippe(Beispielanlage());
  a.tippe({QStringLiteral("txtHoechstBTemperatur=55")});
  a.klicke(a.knopf(QStringLiteral("cmdRechnen")));

  QCOMPARE(a.dialoge.meldungen.size(), 1);
  QCOMPARE(a.dialoge.meldungen[0].text, kEingabefehler);
  QCOMPARE(a.dialoge.meldungen[0].titel, QStringLiteral("Eingabefehler:"));
  QCOMPARE(a.dialoge.meldungen[0].symbol, QMessageBox::Information);
  QCOMPARE(a.fokus(), QStringLiteral("txtLeistungkW"));
  QCOMPARE(a.box(QStringLiteral("txtGefässgrösse"))->text(), QString());
  QVERIFY(!a.knopf(QStringLiteral("cmdRechnen"))->isHidden());
  QVERIFY(a.knopf(QStringLiteral("cmdNaechst"))->isHidden());
  // The water content was estimated before the temperature lookup stopped the calculation.
  QCOMPARE(a.anwendung.daten().Wasserinhalt, 1200.0f);
  // No table step was found, so the index stays 0.
  QCOMPARE(a.anwendung.daten().TempIndex, std::int16_t(0));
}

// The example plant as closed: no message, a vessel of 125,7, the pressure filled with 2,5, and
// the derived values in the record.
void TestFrmVarneko::geschlosseneAnlage() {
  Aufbau a;
  QVERIFY(QTest::qWaitForWindowActive(a.form));
  a.tippe(Beispielanlage());
  a.klicke(a.knopf(QStringLiteral("cmdRechnen")));

  QCOMPARE(a.dialoge.meldungen.size(), 0);
  QCOMPARE(a.box(QStringLiteral("txtGefässgrösse"))->text(), Lokal(QStringLiteral("125,7")));
  QCOMPARE(a.box(QStringLiteral("txtAbblasedruck"))->text(), Lokal(QStringLiteral("2,5")));
  // The smallest common vessel that passes the check, as a hint in the still empty box.
  QCOMPARE(a.box(QStringLiteral("txtKatalogGefäss"))->text(), QString());
  // The catalogue size is offered only as placeholder text; the box itself stays empty.
  QCOMPARE(a.box(QStringLiteral("txtKatalogGefäss"))->placeholderText(), QStringLiteral("140"));
  QCOMPARE(a.fokus(), QStringLiteral("txtKatalogGefäss"));
  QVERIFY(a.knopf(QStringLiteral("cmdRechnen"))->isHidden());
  QVERIFY(a.knopf(QStringLiteral("cmdNaechst"))->isVisible());
  const Anlagendaten& daten = a.anwendung.daten();
  QCOMPARE(daten.Wasserinhalt, 1200.0f);
  // QCOMPARE compares floats fuzzily, so 42.7 and 2.94 need not match to the last bit.
  QCOMPARE(daten.Ausdehnvolumen, 42.7f);
  QCOMPARE(daten.Druckfaktor, 2.94f);
  QCOMPARE(daten.Vordruck, 1.0f);
  QCOMPARE(daten.AbblasedruckSV, 2.5f);
  QCOMPARE(daten.OffeneAnlage, std::string());
}

// Choosing the open plant warns at once, stores "J", disables the other two options and the
// pressure box, and leaves focus on power.
void TestFrmVarneko::offeneAnlage() {
  Aufbau a;
  QVERIFY(QTest::qWaitForWindowActive(a.form));
  a.tippe(Beispielanlage());
  a.klicke(a.option(QStringLiteral("optOffenBlatt1")));

  QCOMPARE(a.dialoge.meldungen.size(), 1);
  QCOMPARE(a.dialoge.meldungen[0].text, QStringLiteral("Anlage fällt unter Din 4751 Blatt 1 "));
  QCOMPARE(a.dialoge.meldungen[0].titel, QStringLiteral("Warnung:"));
  QCOMPARE(a.dialoge.meldungen[0].symbol, QMessageBox::Critical);
  QCOMPARE(a.anwendung.daten().OffeneAnlage, std::string("J"));
  QCOMPARE(a.fokus(), QStringLiteral("txtLeistungkW"));
  QVERIFY(a.option(QStringLiteral("optOffenBlatt1"))->isChecked());
  QVERIFY(!a.option(QStringLiteral("optFestBrennst"))->isEnabled());
  QVERIFY(!a.option(QStringLiteral("optIndirektBeheiz"))->isEnabled());
  QVERIFY(!a.box(QStringLiteral("txtAbblasedruck"))->isEnabled());

  // Rechnen adds no further message; the open vessel is 53, there is no catalogue hint, and both
  // safety pipes get size 25.
  a.klicke(a.knopf(QStringLiteral("cmdRechnen")));
  QCOMPARE(a.dialoge.meldungen.size(), 1);
  QCOMPARE(a.box(QStringLiteral("txtGefässgrösse"))->text(), QStringLiteral("53"));
  QCOMPARE(a.box(QStringLiteral("txtKatalogGefäss"))->placeholderText(), QString());
  QCOMPARE(a.fokus(), QStringLiteral("txtKatalogGefäss"));
  QVERIFY(a.knopf(QStringLiteral("cmdRechnen"))->isHidden());
  QVERIFY(a.knopf(QStringLiteral("cmdNaechst"))->isVisible());
  QCOMPARE(a.anwendung.daten().SichVorlaufDN, 25.0f);
  QCOMPARE(a.anwendung.daten().SichRuecklaufDN, 25.0f);
}

void TestFrmVarneko::offeneAnlageMitUngueltigemDruck() {
  // Typed before the plant was declared open, then locked: it must not block the calculation.
  Aufbau a;
  QVERIFY(QTest::qWaitForWindowActive(a.form));
  a.tippe(Beispielanlage());
  a.tippe({QStringLiteral("txtAbblasedruck=9")});
  a.klicke(a.option(QStringLiteral("optOffenBlatt1")));
  a.klicke(a.knopf(QStringLiteral("cmdRechnen")));

  QCOMPARE(a.dialoge.meldungen.size(), 1);  // only the open-plant warning
  // The disabled box is reset to the default, and the record takes 2.5 from it.
  QCOMPARE(a.box(QStringLiteral("txtAbblasedruck"))->text(), Lokal(QStringLiteral("2,5")));
  QCOMPARE(a.anwendung.daten().Abblasedruck, 2.5f);
  QCOMPARE(a.box(QStringLiteral("txtGefässgrösse"))->text(), QStringLiteral("53"));
}

// 101 kW warns and 100 does not; an empty box never warns.
void TestFrmVarneko::festeBrennstoffe_data() {
  QTest::addColumn<QString>("leistung");
  QTest::addColumn<bool>("warnung");
  QTest::newRow("150 kW") << "150" << true;
  QTest::newRow("101 kW") << "101" << true;
  QTest::newRow("100 kW") << "100" << false;
  QTest::newRow("leer") << "" << false;
}

// Only the power is typed before the option is chosen; the rest of the plant is not needed for the
// warning.
void TestFrmVarneko::festeBrennstoffe() {
  QFETCH(QString, leistung);
  QFETCH(bool, warnung);
  Aufbau a;
  QVERIFY(QTest::qWaitForWindowActive(a.form));
  a.tippe({QStringLiteral("txtLeistungkW=") + leistung});
  a.klicke(a.option(QStringLiteral("optFestBrennst")));

  QCOMPARE(a.dialoge.meldungen.size(), warnung ? 1 : 0);
  if (warnung) {
    QCOMPARE(a.dialoge.meldungen[0].text,
             QStringLiteral("Anlage kann nur nach DIN 4751 Blatt 1 abgesichert betrieben werden."));
    QCOMPARE(a.dialoge.meldungen[0].titel, QStringLiteral("Warnung:"));
    QCOMPARE(a.dialoge.meldungen[0].symbol, QMessageBox::Critical);
  }
  // The warning never refuses the choice.
  QCOMPARE(a.anwendung.daten().FesteBrennstoffe, std::string("J"));
  QVERIFY(a.option(QStringLiteral("optFestBrennst"))->isChecked());
  QVERIFY(!a.option(QStringLiteral("optOffenBlatt1"))->isEnabled());
  QVERIFY(!a.option(QStringLiteral("optIndirektBeheiz"))->isEnabled());
  QVERIFY(a.box(QStringLiteral("txtAbblasedruck"))->isEnabled());
  QCOMPARE(a.fokus(), QStringLiteral("txtLeistungkW"));
}

// Indirect heating is taken below 1000 kW or with an empty box; at 1000 kW it is refused without a
// message.
void TestFrmVarneko::indirekteBeheizung_data() {
  QTest::addColumn<QString>("leistung");
  QTest::addColumn<bool>("gewaehlt");
  QTest::newRow("999 kW") << "999" << true;
  QTest::newRow("leer") << "" << true;
  QTest::newRow("1000 kW") << "1000" << false;
}

void TestFrmVarneko::indirekteBeheizung() {
  QFETCH(QString, leistung);
  QFETCH(bool, gewaehlt);
  Aufbau a;
  QVERIFY(QTest::qWaitForWindowActive(a.form));
  a.tippe({QStringLiteral("txtLeistungkW=") + leistung});
  QRadioButton* indirekt = a.option(QStringLiteral("optIndirektBeheiz"));
  a.klicke(indirekt);

  QCOMPARE(a.dialoge.meldungen.size(), 0);
  QCOMPARE(a.anwendung.daten().IndirekteBeheizung, std::string(gewaehlt ? "J" : ""));
  QCOMPARE(indirekt->isChecked(), gewaehlt);
  QCOMPARE(a.option(QStringLiteral("optOffenBlatt1"))->isEnabled(), !gewaehlt);
  QCOMPARE(a.option(QStringLiteral("optFestBrennst"))->isEnabled(), !gewaehlt);
  // Only a refused choice goes on to the check below.
  if (gewaehlt) return;

  // A refused choice leaves the group as it was: another kind can still be chosen, and only one.
  a.klicke(a.option(QStringLiteral("optFestBrennst")));
  QVERIFY(a.option(QStringLiteral("optFestBrennst"))->isChecked());
  QVERIFY(!indirekt->isChecked());
  QCOMPARE(a.anwendung.daten().FesteBrennstoffe, std::string("J"));
}

void TestFrmVarneko::geltungsbereich() {
  // Only a pre-pressure left by an earlier calculation or a loaded project can exceed the scope.
  Aufbau a;
  QVERIFY(QTest::qWaitForWindowActive(a.form));
  // Written into the record directly, since no box takes a pre-pressure.
  a.anwendung.daten().Vordruck = 5.5f;
  a.tippe(Beispielanlage());
  a.klicke(a.knopf(QStringLiteral("cmdRechnen")));

  QCOMPARE(a.dialoge.meldungen.size(), 1);
  QCOMPARE(a.dialoge.meldungen[0].text,
           QStringLiteral("Anlage fällt nicht unter DIN 4751 Blatt 1 und Blatt 2"));
  QCOMPARE(a.dialoge.meldungen[0].titel, QStringLiteral("Warnung:"));
  QCOMPARE(a.dialoge.meldungen[0].symbol, QMessageBox::Critical);
  // The warning does not stop the calculation.
  QCOMPARE(a.box(QStringLiteral("txtGefässgrösse"))->text(), Lokal(QStringLiteral("125,7")));
  // The calculation replaces it with the example plant's pre-pressure of 1.0.
  QCOMPARE(a.anwendung.daten().Vordruck, 1.0f);
}

// QTEST_MAIN creates the QApplication the widgets need and runs every private slot in turn.
QTEST_MAIN(TestFrmVarneko)
#include "test_frmvarneko.moc"
