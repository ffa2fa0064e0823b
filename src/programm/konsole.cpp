#include "programm/konsole.h"

#include <QString>
#include <QTextStream>
#include <cstdio>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

#ifdef Q_OS_WIN
// A program of the Windows GUI subsystem starts without a console: started from Explorer it must
// open none, started from cmd.exe it writes into that one. A console gets the text as UTF-16, so
// the umlauts do not depend on its code page. False for a file or pipe, which get UTF-8 as
// elsewhere.
bool AufKonsole(Kanal kanal, const QString& text) {
  const DWORD nummer = kanal == Kanal::Ausgabe ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE;
  HANDLE ziel = GetStdHandle(nummer);
  if (ziel == nullptr || ziel == INVALID_HANDLE_VALUE) {
    // Already attached for the other channel, the call fails with ERROR_ACCESS_DENIED.
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && GetLastError() != ERROR_ACCESS_DENIED) return true;
    ziel = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                       nullptr, OPEN_EXISTING, 0, nullptr);
    if (ziel == INVALID_HANDLE_VALUE) return true;
    SetStdHandle(nummer, ziel);
  }
  DWORD modus = 0;
  if (!GetConsoleMode(ziel, &modus)) return false;
  DWORD geschrieben = 0;
  WriteConsoleW(ziel, reinterpret_cast<const wchar_t*>(text.utf16()),
                static_cast<DWORD>(text.size()), &geschrieben, nullptr);
  return true;
}
#endif

}  // namespace

void Schreibe(Kanal kanal, const QString& text) {
#ifdef Q_OS_WIN
  if (AufKonsole(kanal, text)) return;
#endif
  QTextStream(kanal == Kanal::Ausgabe ? stdout : stderr) << text;
}
