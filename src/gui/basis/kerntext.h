// The core's texts on the screens: the core speaks UTF-8 in std::string, Qt in QString. Every
// text the core hands up (a reason, a formula, a report line) crosses here.
#pragma once

#include <QString>
#include <string_view>

inline QString KernText(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
