// Placeholder of the screen "Varneko"; replaced by the screen itself.
#pragma once

#include <QWidget>

class Anwendung;

class frmAnzeigeLesen : public QWidget {
  Q_OBJECT

 public:
  explicit frmAnzeigeLesen(Anwendung& anwendung, QWidget* eltern = nullptr);

 private:
  Anwendung& anwendung_;
};
