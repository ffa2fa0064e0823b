// Whether a Windows build runs under wine rather than on Windows, for the few checks where wine
// itself behaves otherwise than Windows; each says where and why.
#pragma once

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

inline bool UnterWine() {
#ifdef Q_OS_WIN
  // Wine's own ntdll exports its version; Windows' has no such function.
  const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
  return ntdll && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
#else
  return false;
#endif
}
