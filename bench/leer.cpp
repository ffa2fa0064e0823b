// The yardstick of the start-up and memory figures: a bare Qt Widgets program with one label,
// shown maximised like the program's screens, that ends right after its first paint.
#include <QApplication>
#include <QLabel>

#include "shell/startmessung.h"

int main(int argc, char* argv[]) {
  QApplication programm(argc, argv);
  QLabel label(QStringLiteral("Varneko"));
  new EndeNachErstemBild(label);
  label.showMaximized();
  return programm.exec();
}
