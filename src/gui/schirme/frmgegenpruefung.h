// The window "Gegenprüfung nach DIN EN 12828" of the result page: every input with its source,
// every value with its formula, the verdict beside DIN 4751's result, the pressures to set at
// commissioning and the pressure diagram, with printing and PDF export of the same page. The
// result page opens it modal over itself; it is a dialog of that page, not a screen.
#pragma once

#include <QDialog>

#include "kern/projekt.h"

class Dialoge;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QScrollArea;
class QShowEvent;
class QWidget;

class frmGegenpruefung : public QDialog {
  Q_OBJECT

 public:
  // Shows the project as it stands now; printing takes it as it stands then. Numbers take the
  // decimal separator `dezimal`.
  frmGegenpruefung(const Projekt& projekt, Dialoge& dialoge, char dezimal, QWidget* eltern);

  // The inputs the window works with now.
  const Nachweiseingaben& eingaben() const { return eingaben_; }

 signals:
  // The engineer changed the fill temperature, the fluid or pZ, and the check was worked out
  // again with them.
  void eingabenGeaendert(const Nachweiseingaben& eingaben);

 protected:
  void showEvent(QShowEvent* ereignis) override;

 private:
  // Print, PDF and close, right-aligned under the page.
  QHBoxLayout* knopfleiste();
  // The boxes of the window's own inputs, with a line for a fault beside each.
  QGridLayout* eingabeleiste();
  // Reads the boxes; where all hold valid values, works the check out again with them.
  void eingabenGeandert();
  // The texts and the diagram for the inputs as they stand, in place of the former ones.
  void zeigeErgebnis();
  void einpassen();

  QLineEdit* txtFuelltemperatur_ = nullptr;
  QComboBox* cboMedium_ = nullptr;
  QLineEdit* txtGlykolanteil_ = nullptr;
  QLineEdit* txtMindestdruck_ = nullptr;
  QLabel* lblFehlerFuelltemperatur_ = nullptr;
  QLabel* lblFehlerGlykolanteil_ = nullptr;
  QLabel* lblFehlerMindestdruck_ = nullptr;
  QWidget* ergebnis_ = nullptr;

  QWidget* seite_ = nullptr;
  QScrollArea* rolle_ = nullptr;

  const Projekt& projekt_;
  Dialoge& dialoge_;
  const char dezimal_;
  // What the window works the check out with: the project's own until the engineer changes them.
  Nachweiseingaben eingaben_;
};
