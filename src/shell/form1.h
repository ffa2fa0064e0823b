// Placeholder of the screen "Varneko"; replaced by the screen itself.
#pragma once

#include <QWidget>

class Anwendung;

class Form1 : public QWidget {
  Q_OBJECT

 public:
  explicit Form1(Anwendung& anwendung, QWidget* eltern = nullptr);

 private:
  Anwendung& anwendung_;
};
