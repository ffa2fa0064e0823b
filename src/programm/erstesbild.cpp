#include "programm/erstesbild.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <utility>

NachErstemBild::NachErstemBild(QWidget& fenster, QObject* kontext, std::function<void()> arbeit)
    : QObject(&fenster), kontext_(kontext), arbeit_(std::move(arbeit)) {
  fenster.installEventFilter(this);
}

bool NachErstemBild::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (ereignis->type() == QEvent::Paint && !gemalt_) {
    gemalt_ = true;
    // The paint event comes before the window is drawn and handed to the screen; a timer of no
    // delay fires only once the event loop has finished both.
    if (kontext_) QTimer::singleShot(0, kontext_, std::move(arbeit_));
    deleteLater();
  }
  return QObject::eventFilter(objekt, ereignis);
}
