#include "project/form2.h"

#include "shell/anwendung.h"

Form2::Form2(Anwendung& anwendung, QWidget* eltern) : QMainWindow(eltern), anwendung_(anwendung) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(QStringLiteral("PersonalBlatt"));
}

