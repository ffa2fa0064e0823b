/*
 * Gives the title screen its object name and window title and keeps the Anwendung reference.
 */
#include "shell/form1.h"

#include "shell/anwendung.h"

Form1::Form1(Anwendung& anwendung, QWidget* eltern) : QWidget(eltern), anwendung_(anwendung) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Varneko"));
}
