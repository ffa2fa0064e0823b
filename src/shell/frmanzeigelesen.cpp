/*
 * Gives the screen shown by Anwendung::zeigeLesen its object name and window title, and nothing
 * more.
 */
#include "shell/frmanzeigelesen.h"

#include "shell/anwendung.h"

frmAnzeigeLesen::frmAnzeigeLesen(Anwendung& anwendung, QWidget* eltern)
    : QWidget(eltern), anwendung_(anwendung) {
  setObjectName(QStringLiteral("frmAnzeigeLesen"));
  setWindowTitle(QStringLiteral("Varneko"));
}
