// Work that the first sight of a window need not wait for: it runs once, when the event loop is
// idle again after the window's next paint, so that the window appears that much sooner.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

class NachErstemBild : public QObject {
 public:
  // Belongs to `fenster`: a window that goes before it is painted takes the work with it. Once
  // the window is painted, the work belongs to `kontext` and is dropped if that goes first.
  NachErstemBild(QWidget& fenster, QObject* kontext, std::function<void()> arbeit);

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  QPointer<QObject> kontext_;
  std::function<void()> arbeit_;
  bool gemalt_ = false;
};
