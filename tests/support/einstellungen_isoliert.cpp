// Linked into every screen and program test: the program's settings live in a folder of the test's
// own, under the names the program gives itself, and go when the test ends. No test reads or
// changes the settings of whoever runs it, and tests running side by side do not meet.
#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QtGlobal>

namespace {

void EigeneEinstellungen() {
  static QTemporaryDir ordner;
  if (!ordner.isValid())
    qFatal("no folder for the test's settings: %s", qPrintable(ordner.errorString()));
  QCoreApplication::setOrganizationName(QStringLiteral("Varneko"));
  QCoreApplication::setApplicationName(QStringLiteral("Varneko"));
  // A file on every system, the registry of Windows included.
  QSettings::setDefaultFormat(QSettings::IniFormat);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ordner.path());
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(EigeneEinstellungen)
