#include "gui/basis/tastatur.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenuBar>
#include <QPushButton>
#include <QWidget>

namespace {

// Asked before a key reaches the widget that has the focus: a key that is the shortcut of an
// entry in the window's menu bar is left to that entry. Only the menu bar counts; a text field's
// own actions (undo, copy, ...) keep their keys.
class Menuevorrang : public QObject {
 public:
  explicit Menuevorrang(QWidget& fenster) : QObject(&fenster), fenster_(fenster) {}

 protected:
  bool eventFilter(QObject*, QEvent* ereignis) override {
    if (ereignis->type() != QEvent::ShortcutOverride) return false;
    auto* taste = static_cast<QKeyEvent*>(ereignis);
    const QKeySequence gedrueckt(taste->keyCombination());
    for (const QMenuBar* leiste : fenster_.findChildren<QMenuBar*>()) {
      for (const QAction* eintrag : leiste->findChildren<QAction*>()) {
        if (eintrag->isEnabled() && eintrag->shortcuts().contains(gedrueckt)) {
          taste->ignore();
          return true;
        }
      }
    }
    return false;
  }

 private:
  QWidget& fenster_;
};

}  // namespace

void Tastaturregeln(QWidget& fenster) {
  auto* vorrang = new Menuevorrang(fenster);
  for (QWidget* teil : fenster.findChildren<QWidget*>()) {
    teil->installEventFilter(vorrang);
    // Outside a dialog a push button takes Enter only as its window's default button; pressed
    // by Enter whenever it has the focus, it behaves as on the systems the engineers learnt on.
    if (auto* knopf = qobject_cast<QPushButton*>(teil)) knopf->setAutoDefault(true);
  }
}
