// What a test can see of a PDF file without a renderer: whether it is a finished document and
// how many pages its page tree holds.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QString>

inline QByteArray DateiInhalt(const QString& datei) {
  QFile datei_(datei);
  return datei_.open(QIODevice::ReadOnly) ? datei_.readAll() : QByteArray();
}

// A finished PDF document starts with its header and ends with its end-of-file mark.
inline bool IstPdf(const QString& datei) {
  const QByteArray inhalt = DateiInhalt(datei);
  return inhalt.startsWith("%PDF") && inhalt.trimmed().endsWith("%%EOF");
}

// The page count from the page tree, or -1 where there is none.
inline int Seitenzahl(const QString& datei) {
  const QRegularExpression seiten(QStringLiteral("/Type\\s*/Pages\\b[^>]*/Count\\s+(\\d+)"));
  const QRegularExpressionMatch treffer = seiten.match(QString::fromLatin1(DateiInhalt(datei)));
  return treffer.hasMatch() ? treffer.captured(1).toInt() : -1;
}
