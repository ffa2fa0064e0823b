#include "gui/basis/hilfe.h"

#include <QAction>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <string_view>
#include <utility>

#include "gui/basis/oberflaeche.h"

extern const std::string_view kBedienungMarkdown;

QString Bedienungsanleitung() {
  return QString::fromUtf8(kBedienungMarkdown.data(),
                           static_cast<qsizetype>(kBedienungMarkdown.size()));
}

namespace {

// A menu bar for a screen whose design has none: it stands across the window's top, over the
// margin that the centred design area leaves there, and keeps the window's width.
class Menuezeile : public QObject {
 public:
  explicit Menuezeile(QWidget& fenster) : QObject(&fenster), fenster_(fenster) {
    leiste_ = new QMenuBar(&fenster);
    leiste_->setObjectName(QStringLiteral("mnuLeiste"));
    // A screen laid out by a layout gives the bar its place above it; one with a design area at
    // fixed places gets it here, on every change of size.
    if (QLayout* anordnung = fenster.layout()) {
      anordnung->setMenuBar(leiste_);
    } else {
      fenster.installEventFilter(this);
    }
  }

  QMenuBar* leiste() const { return leiste_; }

  // Sizes the bar to the window and keeps the design area below it.
  void einpassen() {
    if (fenster_.layout()) return;
    const int hoehe = leiste_->sizeHint().height();
    leiste_->setGeometry(0, 0, fenster_.width(), hoehe);
    leiste_->raise();
    if (hoehe != belegt_) {
      belegt_ = hoehe;
      ObenBelegen(fenster_, hoehe);
    }
  }

 protected:
  bool eventFilter(QObject*, QEvent* ereignis) override {
    if (ereignis->type() == QEvent::Resize || ereignis->type() == QEvent::Show) einpassen();
    return false;
  }

 private:
  QWidget& fenster_;
  QMenuBar* leiste_ = nullptr;
  int belegt_ = -1;
};

}  // namespace

void HilfeAnbieten(QWidget& fenster, std::function<void(Hilfethema)> zeigen) {
  auto* hauptfenster = qobject_cast<QMainWindow*>(&fenster);
  Menuezeile* eigene = hauptfenster ? nullptr : new Menuezeile(fenster);
  QMenuBar* leiste = hauptfenster ? hauptfenster->menuBar() : eigene->leiste();
  QMenu* menue = leiste->addMenu(QStringLiteral("&Hilfe"));
  menue->setObjectName(QStringLiteral("mnuHilfe"));
  QAction* bedienung = Menueeintrag(menue, "mnuItemBedienung", QStringLiteral("&Bedienung"),
                                    QKeySequence(QKeySequence::HelpContents));
  QAction* liesMich = Menueeintrag(menue, "mnuItemLiesMich", QStringLiteral("&Lies mich"));
  // F1 reaches the window from whatever field has the focus.
  bedienung->setShortcutContext(Qt::WindowShortcut);
  QObject::connect(bedienung, &QAction::triggered, &fenster,
                   [zeigen] { zeigen(Hilfethema::Bedienung); });
  QObject::connect(liesMich, &QAction::triggered, &fenster,
                   [zeigen] { zeigen(Hilfethema::LiesMich); });
  if (eigene) eigene->einpassen();
}
