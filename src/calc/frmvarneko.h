// The screen "Din4751": the kind of plant, the technical data and "Rechnen", which checks the
// fields and sizes the expansion vessel; "Weiter" then leads on to the result page.
#pragma once

#include <QString>
#include <QWidget>
#include <array>

#include "calc/eingabepruefung.h"

class Anwendung;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmVarneko : public QWidget {
  Q_OBJECT

 public:
  explicit frmVarneko(Anwendung& anwendung, QWidget* eltern = nullptr);

  // After the result page's "Zurück": focus and buttons for the next step.
  void zurueckVomErgebnis();

  // The text box of a field; the catalogue size and the static height are read again by "Weiter".
  QLineEdit* feld(Eingabefeld welches) const;
  QString katalogGefaessText() const;
  QString hoeheText() const;
  // "Rechnen" visible and "Weiter" hidden, or the other way round.
  void zeigeRechnen(bool rechnen);

 protected:
  void showEvent(QShowEvent* ereignis) override;

 private slots:
  void optOffenBlatt1_Click();
  void optFestBrennst_Click();
  void optIndirektBeheiz_Click();
  void cmdRechnen_Click();
  void cmdNaechst_Click();

 private:
  void HDAnsehen();
  void AnSehen();
  void baueOberflaeche();
  void Form_Load();
  void rechne();
  void zeige(const Hinweis& hinweis);
  void eingabefehler();
  QString text(Eingabefeld welches) const;

  Anwendung& anwendung_;
  bool ersteAnzeige_ = true;

  // Index by Eingabefeld; the last one is the catalogue size.
  std::array<QLineEdit*, kGepruefteFelder + 1> felder_{};
  QLineEdit* txtGefaessgroesse_ = nullptr;
  QRadioButton* optOffenBlatt1_ = nullptr;
  QRadioButton* optFestBrennst_ = nullptr;
  QRadioButton* optIndirektBeheiz_ = nullptr;
  QButtonGroup* anlagenart_ = nullptr;
  QPushButton* cmdRechnen_ = nullptr;
  QPushButton* cmdNaechst_ = nullptr;
};
