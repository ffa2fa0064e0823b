// The bytes of a project file: lines in Windows-1252 with CR LF after each, read and written
// through QFile and QSaveFile. What the lines hold is the core's business (auslagern4751.h).
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <string>
#include <vector>

#include "kern/projekt.h"

// Bytes to write, or the reason (fehler not empty) why the lines cannot be written.
struct Projektbytes {
  QByteArray bytes;
  QString fehler;
};

// True when a project text can be saved and read back as it is: one line, and nothing but
// characters Windows-1252 holds. The project sheet admits only such texts.
bool AlsProjekttextSpeicherbar(QStringView text);

// UTF-8 lines to Windows-1252 bytes, CR LF after every line. A character Windows-1252 has no
// byte for is an error, never a substitute.
Projektbytes ZeilenAlsBytes(const std::vector<std::string>& zeilen);

// Windows-1252 bytes to UTF-8 lines, split at CR LF or a lone LF; a last line without line end
// counts as well. `dekodierfehler`, when given, tells whether a byte had no character.
std::vector<std::string> BytesAlsZeilen(const QByteArray& bytes, bool* dekodierfehler = nullptr);

// Why a file could not be read or loaded: nothing on success.
struct Dateifehler {
  QString grund;
  // The file, or its text part, is larger than a project file can be.
  bool zuGross = false;

  bool ok() const { return grund.isEmpty(); }
};

// Reads a whole file into lines; `zeilen` is left alone on failure.
Dateifehler ProjektdateiLesen(const QString& dateiname, std::vector<std::string>& zeilen);

// Loads a project file: all or nothing, the project and the text part for the viewer (lines
// ended by CR LF) are replaced only when the whole file could be read.
Dateifehler ProjektdateiLaden(const QString& dateiname, Projekt& projekt, QString& text);

// Writes the lines as a file, replacing a file of that name only once everything is written.
// Returns the empty text on success, otherwise the reason.
QString ProjektdateiSchreiben(const QString& dateiname, const std::vector<std::string>& zeilen);
