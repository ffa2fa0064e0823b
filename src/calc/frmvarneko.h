// Placeholder of the screen "Din4751"; replaced by the screen itself.
#pragma once

#include <QWidget>

class Anwendung;

class frmVarneko : public QWidget {
  Q_OBJECT

 public:
  explicit frmVarneko(Anwendung& anwendung, QWidget* eltern = nullptr);

  // After the result page's "Zurück": focus and buttons for the next step.
  void zurueckVomErgebnis();

 private:
  Anwendung& anwendung_;
};
