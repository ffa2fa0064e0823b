// Placeholder of the screen "Zeigen"; replaced by the screen itself.
#pragma once

#include <QMainWindow>

class Anwendung;

class frmAnzeigeTafel : public QMainWindow {
  Q_OBJECT

 public:
  explicit frmAnzeigeTafel(Anwendung& anwendung, QWidget* eltern = nullptr);

  // Draws the report of the plant record into the page.
  void BerichtAnzeigen();
  // Shows or hides "Zurück" inside the page.
  void setzeZurueckSichtbar(bool sichtbar);

 private:
  Anwendung& anwendung_;
};
