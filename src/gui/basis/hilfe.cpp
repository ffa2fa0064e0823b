#include "gui/basis/hilfe.h"

#include <QAction>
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

void HilfeAnbieten(QWidget& fenster, std::function<void(Hilfethema)> zeigen) {
  auto* hauptfenster = qobject_cast<QMainWindow*>(&fenster);
  if (!hauptfenster) {
    // Without a menu the key alone; it reaches the window from whatever field has the focus.
    auto* taste = new QAction(&fenster);
    taste->setObjectName(QStringLiteral("mnuItemBedienung"));
    taste->setShortcut(QKeySequence::HelpContents);
    taste->setShortcutContext(Qt::WindowShortcut);
    fenster.addAction(taste);
    QObject::connect(taste, &QAction::triggered, &fenster,
                     [zeigen = std::move(zeigen)] { zeigen(Hilfethema::Bedienung); });
    return;
  }
  QMenu* menue = hauptfenster->menuBar()->addMenu(QStringLiteral("&Hilfe"));
  menue->setObjectName(QStringLiteral("mnuHilfe"));
  QAction* bedienung = Menueeintrag(menue, "mnuItemBedienung", QStringLiteral("&Bedienung"),
                                    QKeySequence(QKeySequence::HelpContents));
  QAction* liesMich = Menueeintrag(menue, "mnuItemLiesMich", QStringLiteral("&Lies mich"));
  QObject::connect(bedienung, &QAction::triggered, &fenster,
                   [zeigen] { zeigen(Hilfethema::Bedienung); });
  QObject::connect(liesMich, &QAction::triggered, &fenster,
                   [zeigen] { zeigen(Hilfethema::LiesMich); });
}
