// Varneko: safety equipment of hot-water heating plants to DIN 4751 sheets 1 and 2.
#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QSize>
#include <QTranslator>

#include "common/dialoge.h"
#include "shell/anwendung.h"
#include "shell/sprache.h"

int main(int argc, char* argv[]) {
  QApplication programm(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Varneko"));
  // The display name is left to default to the application name: set explicitly, Qt appends
  // " — Varneko" to every title bar, and the screens' titles ("Din4751", "PersonalBlatt", "Zeigen")
  // are to stay as they are.
  QApplication::setApplicationVersion(QStringLiteral(VARNEKO_VERSION));
  QApplication::setOrganizationName(QStringLiteral("Varneko"));
  QApplication::setOrganizationDomain(QStringLiteral("varneko.de"));
  // Lets desktops match the windows to the installed desktop entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("de.varneko.Varneko"));
  QIcon symbol;
  for (int seite : {48, 128, 256}) {
    symbol.addFile(QStringLiteral(":/symbol/%1.png").arg(seite), QSize(seite, seite));
  }
  QApplication::setWindowIcon(symbol);
  QTranslator qtTexte;
  LadeQtUebersetzung(qtTexte, QLocale::system());
  // Screens are hidden and shown in turn; only "Beenden" or a window's close button ends the run.
  QApplication::setQuitOnLastWindowClosed(false);

  QtDialoge dialoge;
  Anwendung anwendung(dialoge);
  anwendung.start();
  return programm.exec();
}
