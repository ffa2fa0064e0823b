#include "report/frmanzeigetafel.h"

#include "shell/anwendung.h"

frmAnzeigeTafel::frmAnzeigeTafel(Anwendung& anwendung, QWidget* eltern) : QMainWindow(eltern), anwendung_(anwendung) {
  setObjectName(QStringLiteral("frmAnzeigeTafel"));
  setWindowTitle(QStringLiteral("Zeigen"));
}

void frmAnzeigeTafel::BerichtAnzeigen() {}
void frmAnzeigeTafel::setzeZurueckSichtbar(bool) {}
