// The project sheet: the check of the identifying fields, the copy into the project data, the
// input limits and the characters a project file can hold.
#include <QAction>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStringEncoder>
#include <QtTest>

#include "calc/frmvarneko.h"
#include "project/form2.h"
#include "shell/anwendung.h"
#include "support/dialogeattrappe.h"

namespace {

// Types a text character by character, as a keyboard would; QTest::keyClicks only knows
// Latin-1.
void Tippe(QWidget* ziel, const QString& text) {
  // Each character goes to the widget as a key press and release carrying that character as its
  // text, so the box handles it as typing: its validator and length limit act on every character.
  // Unlike setText, which skips both. Iterating QChar splits a character outside the BMP into its
  // two UTF-16 halves.
  for (QChar zeichen : text) {
    QKeyEvent druecken(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(zeichen));
    QApplication::sendEvent(ziel, &druecken);
    QKeyEvent loslassen(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(zeichen));
    QApplication::sendEvent(ziel, &loslassen);
  }
}

// Relies on projektblatt() being set once zeigeProjektblatt has run, since the pointer is
// dereferenced.
Form2& ZeigeBlatt(Anwendung& anwendung) {
  anwendung.zeigeProjektblatt();
  return *anwendung.projektblatt();
}

}  // namespace

// Each slot ending in _data fills the rows that QtTest passes one by one to the slot of the same
// name.
class Form2Test : public QObject {
  Q_OBJECT

 private slots:
  void weiter_data();
  void weiter();
  void fehlendeEingabeNachgetragen();
  void beschriftungen_data();
  void beschriftungen();
  void maximaleLaenge_data();
  void maximaleLaenge();
  void zeichensatz_data();
  void zeichensatz();
  void prueferWieWindows1252();
  void zeilenumbruchNichtEinfuegbar();
  void tabReihenfolge();
  void menue();
};

void Form2Test::weiter_data() {
  QTest::addColumn<QStringList>("texte");
  QTest::addColumn<bool>("weiterGeht");

  // Texts for fields 4 to 11; three leading entries plus these eight give the eleven strings that
  // weiter compares with kProjekttexte.
  const QStringList rest = {QStringLiteral("Müller"),      QStringLiteral("Hans"),
                            QStringLiteral("Hauptstr. 1"), QStringLiteral("12345 Ort"),
                            QStringLiteral("0123/4567"),   QStringLiteral("Bauweg 2"),
                            QStringLiteral("54321 Dorf"),  QStringLiteral("0765/4321")};
  // Only field 3, the date, is filled, and that alone is enough to go on: one of the first three
  // fields suffices.
  QTest::newRow("nur das Datum") << QStringList{QString(), QString(),
                                                QStringLiteral("13.12.2024")} +
                                        rest
                                 << true;
  // A single blank counts as input: the check does not trim.
  QTest::newRow("Projekt-Nr. ein Blank")
      << QStringList{QStringLiteral(" "), QString(), QString()} + rest << true;
  // Empty fields among the later ones are copied as empty strings rather than refused.
  QTest::newRow("leere Texte werden mitkopiert") << QStringList{QStringLiteral("00042"),
                                                                QStringLiteral("Meier"),
                                                                QString(),
                                                                QString(),
                                                                QStringLiteral("Eva"),
                                                                QString(),
                                                                QString(),
                                                                QString(),
                                                                QString(),
                                                                QString(),
                                                                QStringLiteral("112")}
                                                 << true;
  // With fields 1 to 3 empty the sheet refuses, however much of fields 4 to 11 is filled.
  QTest::newRow("die drei ersten leer")
      << QStringList{QString(), QString(), QString()} + rest << false;
}

void Form2Test::weiter() {
  QFETCH(QStringList, texte);
  QFETCH(bool, weiterGeht);
  QCOMPARE(texte.size(), kProjekttexte);

  DialogeAttrappe dialoge;
  Anwendung anwendung(dialoge);
  // QPointer becomes null if the sheet is deleted, so the identity checks below fail instead of
  // comparing a dangling address.
  QPointer<Form2> blatt = &ZeigeBlatt(anwendung);
  QCOMPARE(blatt->windowTitle(), QStringLiteral("PersonalBlatt"));
  for (int i = 1; i <= kProjekttexte; ++i) {
    // Checking the text after typing proves no row exceeds a limit: "00042" fits field 1's five
    // characters, "Meier" field 2's nine.
    Tippe(blatt->txtPersDat(i), texte.at(i - 1));
    QCOMPARE(blatt->txtPersDat(i)->text(), texte.at(i - 1));
  }

  QTest::mouseClick(blatt->findChild<QPushButton*>(QStringLiteral("cmdWeiter")), Qt::LeftButton);

  if (weiterGeht) {
    QVERIFY(dialoge.meldungen.isEmpty());
    QVERIFY(anwendung.eingabe());
    QVERIFY(anwendung.eingabe()->isVisible());
    // The sheet stays loaded, hidden.
    QCOMPARE(anwendung.projektblatt(), blatt.data());
    QVERIFY(!blatt->isVisible());
    for (int i = 1; i <= kProjekttexte; ++i) {
      // fromStdString reads the bytes as UTF-8, so "Müller" only matches if the copy stores UTF-8.
      QCOMPARE(QString::fromStdString(anwendung.persDat()[i]), texte.at(i - 1));
    }
    return;
  }

  // The box says nothing; everything typed stays, and the focus waits in the first field.
  QCOMPARE(dialoge.meldungen.size(), 1);
  // The warning has an empty text; only its title says what is missing.
  QCOMPARE(dialoge.meldungen[0].text, QString());
  QCOMPARE(dialoge.meldungen[0].titel, QStringLiteral("Eingabe fehlt"));
  QCOMPARE(dialoge.meldungen[0].symbol, QMessageBox::Warning);
  QVERIFY(!anwendung.eingabe());
  QCOMPARE(anwendung.projektblatt(), blatt.data());
  QVERIFY(blatt->isVisible());
  for (int i = 1; i <= kProjekttexte; ++i) {
    QCOMPARE(blatt->txtPersDat(i)->text(), texte.at(i - 1));
    // A refusal copies nothing: every entry of persDat stays empty.
    QVERIFY(anwendung.persDat()[i].empty());
  }
  // QTRY_COMPARE runs the event loop until the focus arrives, as focus changes can take effect
  // only after pending events.
  QTRY_COMPARE(QApplication::focusWidget(), blatt->txtPersDat(1));
}

void Form2Test::fehlendeEingabeNachgetragen() {
  DialogeAttrappe dialoge;
  Anwendung anwendung(dialoge);
  Form2& blatt = ZeigeBlatt(anwendung);
  // Only field 4 is filled, so the first click is refused with one warning.
  Tippe(blatt.txtPersDat(4), QStringLiteral("Müller"));
  QTest::mouseClick(blatt.findChild<QPushButton*>(QStringLiteral("cmdWeiter")), Qt::LeftButton);
  QCOMPARE(dialoge.meldungen.size(), 1);

  QTRY_COMPARE(QApplication::focusWidget(), blatt.txtPersDat(1));
  // The "7" lands in field 1 because the refusal put the focus there.
  Tippe(QApplication::focusWidget(), QStringLiteral("7"));
  QTest::mouseClick(blatt.findChild<QPushButton*>(QStringLiteral("cmdWeiter")), Qt::LeftButton);
  // Still one warning: the second click passes, and both the new "7" and the earlier "Müller" are
  // copied.
  QCOMPARE(dialoge.meldungen.size(), 1);
  QVERIFY(anwendung.eingabe());
  QCOMPARE(anwendung.persDat()[1], std::string("7"));
  QCOMPARE(anwendung.persDat()[4], std::string("Müller"));
}

void Form2Test::beschriftungen_data() {
  QTest::addColumn<int>("feld");
  QTest::addColumn<QString>("label");
  QTest::addColumn<QString>("text");

  QTest::newRow("1") << 1 << QStringLiteral("lblBezeichnNr") << QStringLiteral("Projekt-Nr.");
  QTest::newRow("3") << 3 << QStringLiteral("lblDatum") << QStringLiteral("Datum");
  QTest::newRow("6") << 6 << QStringLiteral("lblStrasse") << QStringLiteral("Strasse   Haus Nr");
  QTest::newRow("7") << 7 << QStringLiteral("lblPLzOrt") << QStringLiteral("PLZ     Ort");
  QTest::newRow("8") << 8 << QStringLiteral("lblTelefBauherr") << QStringLiteral("Telefon");
  QTest::newRow("9") << 9 << QStringLiteral("lblStrasseBau") << QStringLiteral("Stasse   Haus Nr");
  QTest::newRow("10") << 10 << QStringLiteral("lblPLZOrtBau") << QStringLiteral("PLZ      Ort");
  QTest::newRow("11") << 11 << QStringLiteral("lblTelefBau") << QStringLiteral("Telefon");
}

void Form2Test::beschriftungen() {
  QFETCH(int, feld);
  QFETCH(QString, label);
  QFETCH(QString, text);

  DialogeAttrappe dialoge;
  PersDat persDat;
  Anlagendaten daten;
  // The sheet is built directly over its own empty data and a dialog dummy, without an Anwendung,
  // and never shown.
  Form2 blatt(persDat, daten, dialoge);
  auto* beschriftung = blatt.findChild<QLabel*>(label);
  QVERIFY(beschriftung);
  // Label texts are compared exactly, spaces included.
  QCOMPARE(beschriftung->text(), text);
  // The label names its box for screen readers.
  QCOMPARE(beschriftung->buddy(), blatt.txtPersDat(feld));
  // The name txtPersDat<n> is what tabReihenfolge expects in its focus order.
  QCOMPARE(blatt.txtPersDat(feld)->objectName(), QStringLiteral("txtPersDat%1").arg(feld));
}

void Form2Test::maximaleLaenge_data() {
  QTest::addColumn<int>("feld");
  QTest::addColumn<QString>("getippt");
  QTest::addColumn<QString>("erwartet");

  const QString lang = QStringLiteral("Ingenieurbüro für Heizungs- und Lüftungstechnik GmbH");
  // Field 1 keeps five characters: "123456" becomes "12345"; field 2 keeps nine: "Mustermann" (10)
  // becomes "Musterman".
  QTest::newRow("Projekt-Nr. 5") << 1 << QStringLiteral("123456") << QStringLiteral("12345");
  QTest::newRow("Bearbeiter 9") << 2 << QStringLiteral("Mustermann") << QStringLiteral("Musterman");
  // The 52-character text passes whole, so these fields have no limit at or below that length.
  QTest::newRow("Datum frei") << 3 << lang << lang;
  QTest::newRow("Name frei") << 4 << lang << lang;
  QTest::newRow("Telefon Baustelle frei") << 11 << lang << lang;
}

void Form2Test::maximaleLaenge() {
  QFETCH(int, feld);
  QFETCH(QString, getippt);
  QFETCH(QString, erwartet);

  DialogeAttrappe dialoge;
  PersDat persDat;
  Anlagendaten daten;
  Form2 blatt(persDat, daten, dialoge);
  Tippe(blatt.txtPersDat(feld), getippt);
  QCOMPARE(blatt.txtPersDat(feld)->text(), erwartet);
}

void Form2Test::zeichensatz_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("zulaessig");

  // The accepted rows are characters Windows-1252 holds; the refused ones are not in it.
  QTest::newRow("Euro") << QStringLiteral("€") << true;
  QTest::newRow("Umlaute") << QStringLiteral("Größe ÄÖÜ é") << true;
  QTest::newRow("Anführung und Strich") << QStringLiteral("„Bau“ – …") << true;
  QTest::newRow("L mit Strich") << QStringLiteral("Ł") << false;
  QTest::newRow("Pfeil") << QStringLiteral("→") << false;
  QTest::newRow("Emoji") << QStringLiteral("😀") << false;
}

void Form2Test::zeichensatz() {
  QFETCH(QString, text);
  QFETCH(bool, zulaessig);

  DialogeAttrappe dialoge;
  PersDat persDat;
  Anlagendaten daten;
  Form2 blatt(persDat, daten, dialoge);
  QLineEdit* box = blatt.txtPersDat(4);
  QVERIFY(box->validator());
  QString geprueft = text;
  int stelle = 0;
  // The validator alone must call the whole text Acceptable exactly when the row says it is
  // allowed.
  QCOMPARE(box->validator()->validate(geprueft, stelle) == QValidator::Acceptable, zulaessig);

  Tippe(box, QStringLiteral("Bau"));
  // insert goes through the validator too; a refused text must leave "Bau" untouched, not partly
  // inserted.
  box->insert(text);
  QCOMPARE(box->text(), zulaessig ? QStringLiteral("Bau") + text : QStringLiteral("Bau"));
}

void Form2Test::prueferWieWindows1252() {
  QStringEncoder probe("windows-1252");
  // Without the codec there is nothing to compare against, so the test skips instead of failing.
  if (!probe.isValid()) QSKIP("no Windows-1252 encoder on this system");
  int zulaessig = 0;
  for (char32_t code = 0; code <= 0xFFFF; ++code) {
    // Surrogate halves are not characters on their own and are left out; the emoji row covers a
    // pair.
    if (code >= 0xD800 && code <= 0xDFFF) continue;
    const QString zeichen{QChar(char16_t(code))};
    // Line breaks are expected to be refused whether or not the codec can write them.
    const bool zeilenumbruch = (code >= 0x0A && code <= 0x0D) || code == 0x85;
    // A fresh encoder per character, so an error from one code point does not stick to the next.
    QStringEncoder kodierer("windows-1252");
    const QByteArray bytes = kodierer(zeichen);
    // Exactly one byte: a character that maps to several bytes or fails counts as not holdable.
    const bool kodierbar = !kodierer.hasError() && bytes.size() == 1;
    QVERIFY2(Windows1252Pruefer::Zulaessig(zeichen) == (kodierbar && !zeilenumbruch),
             qPrintable(QString::number(uint(code), 16)));
    if (Windows1252Pruefer::Zulaessig(zeichen)) ++zulaessig;
  }
  // 256 byte values, less line feed, vertical tab, form feed and carriage return.
  QCOMPARE(zulaessig, 252);
}

void Form2Test::zeilenumbruchNichtEinfuegbar() {
  DialogeAttrappe dialoge;
  PersDat persDat;
  Anlagendaten daten;
  Form2 blatt(persDat, daten, dialoge);
  QLineEdit* box = blatt.txtPersDat(6);
  // The test writes the system clipboard, replacing whatever it held.
  QClipboard* ablage = QGuiApplication::clipboard();

  ablage->setText(QStringLiteral("Hauptstraße 1"));
  box->paste();
  QCOMPARE(box->text(), QStringLiteral("Hauptstraße 1"));

  // Cleared so the refused pastes below are checked against an empty box.
  box->clear();
  ablage->setText(QStringLiteral("Hauptstraße 1\r\n12345 Ort"));
  box->paste();
  // Text with a CR LF is refused as a whole, not cut at the break.
  QCOMPARE(box->text(), QString());
  // Even one trailing line feed blocks the whole paste.
  ablage->setText(QStringLiteral("Hauptstraße 1\n"));
  box->paste();
  QCOMPARE(box->text(), QString());
}

void Form2Test::tabReihenfolge() {
  DialogeAttrappe dialoge;
  Anwendung anwendung(dialoge);
  Form2& blatt = ZeigeBlatt(anwendung);
  QTRY_COMPARE(QApplication::focusWidget(), blatt.txtPersDat(1));

  QStringList reihe;
  // Eleven Tab presses from field 1 visit fields 2 to 11, ten steps, and the eleventh reaches
  // cmdWeiter.
  for (int schritt = 0; schritt < kProjekttexte; ++schritt) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    reihe << QApplication::focusWidget()->objectName();
  }
  QStringList erwartet;
  for (int i = 2; i <= kProjekttexte; ++i) erwartet << QStringLiteral("txtPersDat%1").arg(i);
  erwartet << QStringLiteral("cmdWeiter");
  QCOMPARE(reihe, erwartet);
}

void Form2Test::menue() {
  DialogeAttrappe dialoge;
  Anwendung anwendung(dialoge);
  Form2& blatt = ZeigeBlatt(anwendung);

  auto* laden = blatt.findChild<QAction*>(QStringLiteral("mnuItemOpen"));
  QVERIFY(laden);
  QCOMPARE(laden->text(), QStringLiteral("&Laden"));
  QCOMPARE(laden->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
  QVERIFY(laden->isEnabled());

  auto* beenden = blatt.findChild<QAction*>(QStringLiteral("mnuItemExit"));
  QVERIFY(beenden);
  QCOMPARE(beenden->text(), QStringLiteral("B&eenden"));
  QCOMPARE(beenden->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
  // Triggering runs the action's handler synchronously, so its effect can be checked right after.
  beenden->trigger();
  QVERIFY(anwendung.beendet());
  // Ending the application also drops its pointer to the sheet.
  QVERIFY(!anwendung.projektblatt());
}

// QTEST_MAIN sets up a full application object, needed here for widgets, focus and the clipboard.
QTEST_MAIN(Form2Test)
#include "test_form2.moc"
