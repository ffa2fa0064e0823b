// What a folder holds, for tests of writes that are interrupted: every entry, and the ones an
// interrupted write leaves behind.
#pragma once

#include <QDir>
#include <QRegularExpression>
#include <QStringList>

// Everything in the folder, hidden entries included, sorted.
inline QStringList Alles(const QString& ordner) {
  return QDir(ordner).entryList(
      QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The entries of the folder named as a write to `name` names its temporary file
// (".<name>.varneko-" and six letters or digits): what only a write stopped before its rename
// leaves, and the next write to `name` removes.
inline QStringList Reste(const QString& ordner, const QString& name) {
  const QRegularExpression muster(
      QRegularExpression::anchoredPattern(QLatin1Char('.') + QRegularExpression::escape(name) +
                                          QStringLiteral("\\.varneko-[A-Za-z0-9]{6}")));
  QStringList reste;
  for (const QString& eintrag : Alles(ordner)) {
    if (muster.match(eintrag).hasMatch()) reste.append(eintrag);
  }
  return reste;
}
