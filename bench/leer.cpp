// The yardstick of the start-up and memory figures: a bare Qt Widgets program with one label that
// ends right after its first paint. It is shown like the title page, maximised and with the title
// page's size where nothing maximises it (a display without a window manager), so that both
// paint the same area.
#include <QApplication>
#include <QLabel>

#include "programm/startmessung.h"

int main(int argc, char* argv[]) {
  QApplication programm(argc, argv);
  QLabel label(QStringLiteral("Varneko"));
  new EndeNachErstemBild(label);
  label.resize(670, 619);
  label.showMaximized();
  return programm.exec();
}
