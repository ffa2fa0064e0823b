// What a test can see of a PDF file: without a renderer whether it is a finished document and how
// many pages its page tree holds, and its text as pdftotext reads it.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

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

// What a check says when it skips reading a PDF's text for want of pdftotext.
inline constexpr char kOhnePdftotext[] = "no pdftotext to read the PDF's text with";

// True where pdftotext can be run: on Windows only with Poppler's tools on the PATH (under wine
// the Linux one cannot be started by a Windows program).
inline bool PdftotextDa() {
#ifdef Q_OS_WIN
  return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
#else
  return true;
#endif
}

// The text of a PDF file as pdftotext reads it, in reading order or, with `layout`, with the
// columns kept by blanks; "(kein Text)" where it cannot be read.
inline QString PdfText(const QString& datei, bool layout = false) {
  QProcess prozess;
  QStringList argumente{datei, QStringLiteral("-")};
  if (layout) argumente.prepend(QStringLiteral("-layout"));
  prozess.start(QStringLiteral("pdftotext"), argumente);
  if (!prozess.waitForFinished(30000) || prozess.exitCode() != 0) {
    return QStringLiteral("(kein Text)");
  }
  return QString::fromUtf8(prozess.readAllStandardOutput());
}
