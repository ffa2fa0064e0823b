// Placeholder of the screen "PersonalBlatt"; replaced by the screen itself.
#pragma once

#include <QMainWindow>

class Anwendung;

class Form2 : public QMainWindow {
  Q_OBJECT

 public:
  explicit Form2(Anwendung& anwendung, QWidget* eltern = nullptr);

 private:
  Anwendung& anwendung_;
};
