// The project sheet "PersonalBlatt": eleven texts that identify the project. "Weiter" checks
// that project number, engineer and date are not all empty, then copies the texts into the
// project data and goes on to the technical input form.
#pragma once

#include <QMainWindow>
#include <QValidator>
#include <array>

#include "project/persdat.h"

class Anwendung;
class QAction;
class QLineEdit;
class QPushButton;
class QShowEvent;

// Admits only texts a Windows-1252 project file can hold, on one line: whatever could not be
// written would be lost on saving, and the sheet never comes back to correct it.
class Windows1252Pruefer : public QValidator {
  Q_OBJECT

 public:
  using QValidator::QValidator;

  static bool Zulaessig(QStringView text);
  State validate(QString& text, int& position) const override;
};

class Form2 : public QMainWindow {
  Q_OBJECT

 public:
  explicit Form2(Anwendung& anwendung, QWidget* eltern = nullptr);

  // The text box of project text i, 1 to 11.
  QLineEdit* txtPersDat(int i) const;

  // Copies the eleven texts into the project data, in index order.
  void UebernehmeProjektdaten();
  // Three empty identifying fields: the sheet is loaded anew, empty, and says so. The old sheet
  // goes away, hence static.
  static void MeldeEingabeFehlt(Anwendung& anwendung);

 protected:
  void showEvent(QShowEvent* ereignis) override;

 private:
  void cmdWeiter_Click();
  void mnuItemOpen_Click();
  void mnuItemExit_Click();

  Anwendung& anwendung_;
  std::array<QLineEdit*, kProjekttexte + 1> txtPersDat_{};
  QPushButton* cmdWeiter_ = nullptr;
  QAction* mnuItemOpen_ = nullptr;
  QAction* mnuItemExit_ = nullptr;
};
