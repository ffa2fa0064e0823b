// Varneko: safety equipment of hot-water heating plants to DIN 4751 sheets 1 and 2.
#include <QApplication>

#include "shell/anwendung.h"
#include "shell/dialoge.h"
#include "shell/form1.h"
#include "shell/startmessung.h"

int main(int argc, char* argv[]) {
  QApplication programm(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Varneko"));
  // Screens are hidden and shown in turn; only "Beenden" or a window's close button ends the run.
  QApplication::setQuitOnLastWindowClosed(false);

  QtDialoge dialoge;
  Anwendung anwendung(dialoge);
  anwendung.start();
  // Start-up measurements end the run once the title page is on the screen.
  if (BenchEndeVerlangt("titel")) new EndeNachErstemBild(*anwendung.titelseite());
  return programm.exec();
}
