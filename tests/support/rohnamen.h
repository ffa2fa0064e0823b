// The names in a folder as the file system holds them, bytes and all, for tests of file names
// that are not valid UTF-8 (which Qt's own listing would change).
#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <dirent.h>

#include <algorithm>

// The folder's entries other than "." and "..", sorted; none when it cannot be read.
inline QList<QByteArray> Rohnamen(const QByteArray& ordner) {
  QList<QByteArray> namen;
  DIR* d = ::opendir(ordner.constData());
  if (d == nullptr) return namen;
  while (const dirent* e = ::readdir(d)) {
    const QByteArray name(e->d_name);
    if (name != "." && name != "..") namen.append(name);
  }
  ::closedir(d);
  std::sort(namen.begin(), namen.end());
  return namen;
}
#endif
