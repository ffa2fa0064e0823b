/*
 * Builds the project sheet window: a load-and-exit menu, eleven line edits placed in twips from
 * the kFelder table, each with a caption above it and one validator that refuses line breaks and
 * characters outside Windows-1252, and a "Weiter" button. "Weiter" refuses when the first three
 * boxes are all empty; otherwise it emits weiterGewuenscht and copies the texts into persDat_.
 * Loading runs ProjektdateiLaden under a wait cursor. On success it disables the load action and
 * emits projektGeladen with the report text; on failure it shows the path and reason. The PersDat,
 * Anlagendaten and Dialoge references are held, not owned, and must outlive the window.
 */
#include "project/form2.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QShowEvent>

#include "common/dialoge.h"
#include "common/oberflaeche.h"
#include "project/projektdatei.h"

namespace {

// The 27 characters Windows-1252 puts in 0x80-0x9F; the five remaining bytes of that row map to
// the control characters of the same number.
constexpr char16_t kZeichen80bis9F[] = {
    u'\u20AC', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u017D', u'\u2018',
    u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014', u'\u02DC',
    u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u017E', u'\u0178'};

// Tests one UTF-16 unit. Below 0x80 and 0xA0 to 0xFF map one to one, the five listed row-0x80
// values pass as control characters, and everything else must be one of the 27 table characters.
// For example, U+20AC passes through the table, but U+0080 fails: it is neither among the five nor
// in the table. Surrogate halves never match, so characters outside the Basic Multilingual Plane
// are refused.
bool InWindows1252(char16_t zeichen) {
  if (zeichen < 0x80 || (zeichen >= 0xA0 && zeichen <= 0xFF)) return true;
  if (zeichen == 0x81 || zeichen == 0x8D || zeichen == 0x8F || zeichen == 0x90 || zeichen == 0x9D) {
    return true;
  }
  for (char16_t sonder : kZeichen80bis9F) {
    if (zeichen == sonder) return true;
  }
  return false;
}

// Tab (0x09) is not counted, so it passes the validator.
bool IstZeilenumbruch(char16_t zeichen) {
  // Line feed, vertical tab, form feed, carriage return, next line, line and paragraph separator.
  return (zeichen >= 0x0A && zeichen <= 0x0D) || zeichen == 0x85 || zeichen == 0x2028 ||
         zeichen == 0x2029;
}

// Entry i describes box i. label is the caption's object name, the coordinates are twips, and tipp
// becomes the box's tool tip.
struct Feld {
  const char* label;
  const char16_t* beschriftung;
  int links, oben, breite;
  int maxLaenge;  // 0: no limit
  const char16_t* tipp;
};

// Boxes at their design places; every caption sits right above its box, as wide as the box.
constexpr Feld kFelder[kProjekttexte + 1] = {
    {},
    {"lblBezeichnNr", u"Projekt-Nr.", 225, 1320, 1212, 5, u"Projekt Nr (00001-10000) erforderlich"},
    {"lblBearbeit", u"Bearbeiter", 1800, 1320, 2292, 9, u"Name des Sachbearbeiters (erforderlich)"},
    {"lblDatum", u"Datum", 4560, 1320, 1332, 0, u"Datum(erforderlich)"},
    {"lblName", u"Name", 240, 2640, 2412, 0, u"Auftraggeber (nicht erforderlich"},
    {"lblVorname", u"Vorname", 3225, 2640, 1932, 0, u"Auftraggeber (nicht erforderlich"},
    {"lblStrasse", u"Strasse   Haus Nr", 240, 3480, 2532, 0, u"Auftraggeber (nicht erforderlich)"},
    {"lblPLzOrt", u"PLZ     Ort", 3240, 3480, 2772, 0, u"Auftraggeber (nicht erforderlich)"},
    {"lblTelefBauherr", u"Telefon", 360, 4320, 1812, 0,
     u"Mit Vorwahl Auftraggebe (nicht erforderlich)r"},
    {"lblStrasseBau", u"Stasse   Haus Nr", 240, 5520, 2532, 0, u"Baustelle (nicht erforderlich)"},
    {"lblPLZOrtBau", u"PLZ      Ort", 3240, 5520, 2892, 0, u"Baustelle (nicht erforderlich)"},
    {"lblTelefBau", u"Telefon", 255, 6375, 1812, 0, u"Mit Vorwahl Baustelle (nicht erforderlich)"},
};

constexpr int kBoxHoehe = 288;
// The caption ends 45 twips above its box. For Projekt-Nr. the box top is 1320, so the caption
// spans 1020 to 1275.
constexpr int kLabelAbstand = 300;
constexpr int kLabelHoehe = 255;

// The label is owned by eltern; word wrap breaks a caption that is too long within the box width.
QLabel* NeuesLabel(QWidget* eltern, const char* name, const QString& text, const QRect& ort) {
  auto* label = new QLabel(text, eltern);
  label->setObjectName(QLatin1String(name));
  label->setFont(Schrift(QStringLiteral("MS Sans Serif"), 9.75));
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  label->setWordWrap(true);
  label->setGeometry(ort);
  return label;
}

}  // namespace

// Empty text is admissible. Each UTF-16 unit is checked on its own, and one bad unit rejects the
// whole text.
bool Windows1252Pruefer::Zulaessig(QStringView text) {
  for (QChar zeichen : text) {
    const char16_t einheit = zeichen.unicode();
    if (IstZeilenumbruch(einheit) || !InWindows1252(einheit)) return false;
  }
  return true;
}

// Intermediate is never returned, so an edit that would add a refused character, typed or pasted,
// is dropped entirely and the box keeps its previous text.
QValidator::State Windows1252Pruefer::validate(QString& text, int&) const {
  return Zulaessig(text) ? Acceptable : Invalid;
}

Form2::Form2(PersDat& persDat, Anlagendaten& daten, Dialoge& dialoge, QWidget* eltern)
    : QMainWindow(eltern), persDat_(persDat), daten_(daten), dialoge_(dialoge) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(QStringLiteral("PersonalBlatt"));

  QMenu* datei = menuBar()->addMenu(QStringLiteral("&Datei"));
  datei->setObjectName(QStringLiteral("Datei"));
  mnuItemOpen_ = datei->addAction(QStringLiteral("&Laden"));
  mnuItemOpen_->setObjectName(QStringLiteral("mnuItemOpen"));
  mnuItemOpen_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  mnuItemExit_ = datei->addAction(QStringLiteral("B&eenden"));
  mnuItemExit_->setObjectName(QStringLiteral("mnuItemExit"));
  mnuItemExit_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
  connect(mnuItemOpen_, &QAction::triggered, this, &Form2::mnuItemOpen_Click);
  connect(mnuItemExit_, &QAction::triggered, this, &Form2::beendenGewuenscht);

  auto* flaeche = new QWidget(this);
  flaeche->setObjectName(QStringLiteral("Flaeche"));
  Hintergrund(*flaeche);
  setCentralWidget(flaeche);

  NeuesLabel(flaeche, "lblPersonDat", QStringLiteral("Bauherr/Auftraggeber"),
             TwipsRechteck(240, 1920, 5892, kLabelHoehe));
  NeuesLabel(flaeche, "lblBaustelle", QStringLiteral("Baustelle"),
             TwipsRechteck(240, 4860, 5892, kLabelHoehe));

  // One validator serves all eleven boxes; its parent is the window, so it outlives them.
  auto* pruefer = new Windows1252Pruefer(this);
  // Index 0 of both kFelder and txtPersDat_ stays unused, so box i matches project text i.
  for (int i = 1; i <= kProjekttexte; ++i) {
    const Feld& feld = kFelder[i];
    QLabel* label =
        NeuesLabel(flaeche, feld.label, QString::fromUtf16(feld.beschriftung),
                   TwipsRechteck(feld.links, feld.oben - kLabelAbstand, feld.breite, kLabelHoehe));
    auto* box = new QLineEdit(flaeche);
    box->setObjectName(QStringLiteral("txtPersDat%1").arg(i));
    box->setAlignment(Qt::AlignCenter);
    // A maxLaenge of 0 leaves QLineEdit's default limit in place.
    if (feld.maxLaenge > 0) box->setMaxLength(feld.maxLaenge);
    box->setToolTip(QString::fromUtf16(feld.tipp));
    box->setValidator(pruefer);
    box->setGeometry(TwipsRechteck(feld.links, feld.oben, feld.breite, kBoxHoehe));
    label->setBuddy(box);
    txtPersDat_[i] = box;
  }

  cmdWeiter_ = new QPushButton(QStringLiteral("Weiter"), flaeche);
  cmdWeiter_->setObjectName(QStringLiteral("cmdWeiter"));
  cmdWeiter_->setFont(Schrift(QStringLiteral("MS Sans Serif"), 9.75));
  cmdWeiter_->setToolTip(QStringLiteral("drücken um zur nächsten Seite zu kommen"));
  cmdWeiter_->setGeometry(TwipsRechteck(4680, 6480, 1332, 372));
  connect(cmdWeiter_, &QPushButton::clicked, this, &Form2::cmdWeiter_Click);

  // Not maximised, the window still shows every control below its menu bar.
  resize(Twips(6885), Twips(7005) + menuBar()->sizeHint().height());

  // Tab moves through the boxes in index order and then to "Weiter".
  for (int i = 1; i < kProjekttexte; ++i) setTabOrder(txtPersDat_[i], txtPersDat_[i + 1]);
  setTabOrder(txtPersDat_[kProjekttexte], cmdWeiter_);
}

QLineEdit* Form2::txtPersDat(int i) const {
  // Any index outside 1 to 11, for example 0 or 12, yields nullptr instead of reading outside the
  // array.
  return i >= 1 && i <= kProjekttexte ? txtPersDat_[i] : nullptr;
}

void Form2::UebernehmeProjektdaten() {
  // toStdString stores the texts as UTF-8.
  for (int i = 1; i <= kProjekttexte; ++i) persDat_[i] = txtPersDat_[i]->text().toStdString();
}

void Form2::MeldeEingabeFehlt() {
  dialoge_.meldung(this, QString(), QStringLiteral("Eingabe fehlt"), QMessageBox::Warning);
  activateWindow();
  // Focus returns to the project number so the engineer can start filling in there.
  txtPersDat_[1]->setFocus();
}

void Form2::showEvent(QShowEvent* ereignis) {
  QMainWindow::showEvent(ereignis);
  // Shown by the program, not merely restored by the window system.
  if (!ereignis->spontaneous()) txtPersDat_[1]->setFocus();
}

void Form2::cmdWeiter_Click() {
  // Only all three empty refuses; a sheet with just the date filled in goes on.
  const bool alleLeer = txtPersDat_[1]->text().isEmpty() && txtPersDat_[2]->text().isEmpty() &&
                        txtPersDat_[3]->text().isEmpty();
  if (alleLeer) {
    MeldeEingabeFehlt();
    return;
  }
  emit weiterGewuenscht();
  UebernehmeProjektdaten();
}

void Form2::mnuItemOpen_Click() {
  // The label texts are constants; nothing has to be set before the report is read.
  const QString name = dialoge_.oeffnen(this, QStringLiteral("Varneko Datei öffnen"),
                                        QStringLiteral("Text(*.TXT);;Dateien(*.Dat)"));
  // An empty name means the dialog was cancelled, and nothing is loaded.
  if (name.isEmpty()) return;
  LadeProjekt(name);
}

// Returns whether the project was loaded. A file that cannot be read or decoded fails before
// ProjektLaden runs, so daten_ and persDat_ are untouched in that case.
bool Form2::LadeProjekt(const QString& dateiname) {
  QString text;
  Dateifehler fehler;
  {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The normal pointer comes back on every way out, a thrown one included.
    const QScopeGuard zeiger([] { QApplication::restoreOverrideCursor(); });
    fehler = ProjektdateiLaden(dateiname, daten_, persDat_, text);
  }
  // The detail line shows the absolute path with native separators, then the reason; zuGross
  // selects the headline.
  if (!fehler.ok()) {
    const QString grund = QStringLiteral("%1\n%2").arg(
        QDir::toNativeSeparators(QFileInfo(dateiname).absoluteFilePath()), fehler.grund);
    dialoge_.meldung(this,
                     fehler.zuGross ? QStringLiteral("Die angegebene Datei ist zu gross.")
                                    : QStringLiteral("Die Datei kann nicht geladen werden."),
                     QStringLiteral("Varneko"), QMessageBox::Warning, grund);
    return false;
  }
  // Once a project is loaded, the sheet offers no second load.
  mnuItemOpen_->setEnabled(false);
  emit projektGeladen(text);
  return true;
}
