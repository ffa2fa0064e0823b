#include "calc/frmvarneko.h"

#include "shell/anwendung.h"

frmVarneko::frmVarneko(Anwendung& anwendung, QWidget* eltern)
    : QWidget(eltern), anwendung_(anwendung) {
  setObjectName(QStringLiteral("frmVarneko"));
  setWindowTitle(QStringLiteral("Din4751"));
}

void frmVarneko::zurueckVomErgebnis() {}
