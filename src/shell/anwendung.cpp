/*
 * Owns the program's screens and switches between them. lade builds a screen on first need and
 * makes this object filter its events; zeige shows one screen maximized and hides every other
 * loaded one; entlade hides a screen and deletes it later. Going back to the input form unloads
 * the result page, so the next lade builds a new one. Closing a loaded screen's window ends the
 * program through beenden, which unloads all screens once and leaves the event loop.
 */
#include "shell/anwendung.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLocale>

#include "calc/frmvarneko.h"
#include "project/form2.h"
#include "report/frmanzeigetafel.h"
#include "shell/form1.h"
#include "shell/frmanzeigelesen.h"

Anwendung::Anwendung(Dialoge& dialoge, QObject* parent) : QObject(parent), dialoge_(dialoge) {}

Anwendung::~Anwendung() {
  // The screens are top-level windows without a parent; they go with the application object.
  delete titelseite_;
  delete projektblatt_;
  delete lesen_;
  delete eingabe_;
  delete ergebnis_;
}

char Anwendung::dezimal() const {
  QString trenner = QLocale::system().decimalPoint();
  // Any separator other than a comma maps to a point.
  return trenner == QStringLiteral(",") ? ',' : '.';
}

Form1* Anwendung::titelseite() const { return titelseite_; }
Form2* Anwendung::projektblatt() const { return projektblatt_; }
frmAnzeigeLesen* Anwendung::lesen() const { return lesen_; }
frmVarneko* Anwendung::eingabe() const { return eingabe_; }
frmAnzeigeTafel* Anwendung::ergebnis() const { return ergebnis_; }

template <class Form>
Form& Anwendung::lade(QPointer<Form>& form) {
  // A QPointer turns null when its form is deleted, so a form unloaded by entlade or deleted
  // elsewhere is built again here.
  if (!form) {
    form = new Form(*this);
    // From here on a close of this form reaches eventFilter below.
    form->installEventFilter(this);
  }
  return *form;
}

template <class Form>
void Anwendung::entlade(QPointer<Form>& form) {
  if (!form) return;
  // No later close event of this form reaches eventFilter.
  form->removeEventFilter(this);
  form->hide();
  // The form may be unloaded from one of its own handlers.
  form->deleteLater();
  // Nulling at once lets a following lade build a new form even while the old one still awaits
  // deletion.
  form = nullptr;
}

void Anwendung::zeige(QWidget* form) {
  // Forms not loaded are null and skipped below.
  const QList<QWidget*> sichtbar = {titelseite_, projektblatt_, lesen_, eingabe_, ergebnis_};
  for (QWidget* andere : sichtbar) {
    if (andere && andere != form) andere->hide();
  }
  form->showMaximized();
  form->activateWindow();
}

void Anwendung::start() { zeige(&lade(titelseite_)); }

void Anwendung::Titelblatt() {
  entlade(titelseite_);
  zeige(&lade(projektblatt_));
}

void Anwendung::zeigeLesen() {
  frmAnzeigeLesen& lesen = lade(lesen_);
  entlade(titelseite_);
  zeige(&lesen);
}

void Anwendung::zeigeProjektblatt() {
  entlade(titelseite_);
  zeige(&lade(projektblatt_));
}

Form2& Anwendung::ladeProjektblattNeu() {
  // Unloading first makes lade build a new Form2 instead of returning the present one.
  entlade(projektblatt_);
  Form2& blatt = lade(projektblatt_);
  zeige(&blatt);
  return blatt;
}

void Anwendung::zeigeEingabe() { zeige(&lade(eingabe_)); }

frmAnzeigeTafel& Anwendung::ladeErgebnis() { return lade(ergebnis_); }

void Anwendung::zeigeErgebnis() { zeige(&ladeErgebnis()); }

void Anwendung::zurueckZurEingabe() {
  frmVarneko& eingabe = lade(eingabe_);
  entlade(ergebnis_);
  zeige(&eingabe);
  // The input form hears of the return only after it is on the screen.
  eingabe.zurueckVomErgebnis();
}

void Anwendung::beenden() {
  // Runs once; a second Beenden or a further close event returns at once.
  if (beendet_) return;
  beendet_ = true;
  entlade(titelseite_);
  entlade(projektblatt_);
  entlade(lesen_);
  entlade(eingabe_);
  entlade(ergebnis_);
  QCoreApplication::quit();
}

bool Anwendung::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (ereignis->type() == QEvent::Close && objekt->isWidgetType()) {
    // A screen closed by its window's close button: end the program as "Beenden" does.
    ereignis->accept();
    beenden();
    return true;
  }
  return QObject::eventFilter(objekt, ereignis);
}
