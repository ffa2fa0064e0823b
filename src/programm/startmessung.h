// Start-up measurement: a window that ends the program right after its first paint, so that a
// whole process from its start to the painted window can be timed from outside. The program is
// asked for it through the environment (VARNEKO_BENCH_ENDE), never through its command line.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QLatin1String>
#include <QObject>
#include <QWidget>
#include <QtGlobal>

// True when the environment asks the program to end after the first paint of the named screen.
inline bool BenchEndeVerlangt(const char* bildschirm) {
  return qEnvironmentVariable("VARNEKO_BENCH_ENDE") == QLatin1String(bildschirm);
}

// Belongs to the window it watches and ends the program once that window's first paint is done.
class EndeNachErstemBild : public QObject {
 public:
  explicit EndeNachErstemBild(QWidget& fenster) : QObject(&fenster) {
    fenster.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override {
    if (ereignis->type() == QEvent::Paint && !gemalt_) {
      gemalt_ = true;
      // The paint event comes before the window draws and before the drawing is handed to the
      // screen; a queued call runs only after both.
      QMetaObject::invokeMethod(
          QCoreApplication::instance(), [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(objekt, ereignis);
  }

 private:
  bool gemalt_ = false;
};
