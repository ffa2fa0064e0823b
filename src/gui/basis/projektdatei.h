// The file layer of project files: whole files read through QFile and written through QSaveFile.
// What the bytes and the lines hold is the core's business (kern/projekt).
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <string>
#include <vector>

#include "kern/projekt.h"

// True when a project text can be saved and read back as it is: one line, and nothing but
// characters Windows-1252 holds. The project sheet admits only such texts.
bool AlsProjekttextSpeicherbar(QStringView text);

// Why a file could not be read or loaded: nothing on success.
struct Dateifehler {
  QString grund;
  // The file, or its text part, is larger than a project file can be.
  bool zuGross = false;

  bool ok() const { return grund.isEmpty(); }
};

// Reads a whole file into lines; `zeilen` is left alone on failure. Only a regular file is read:
// a FIFO, a device or a folder is refused at once, without waiting for anything to arrive.
Dateifehler ProjektdateiLesen(const QString& dateiname, std::vector<std::string>& zeilen);

// Loads a project file: all or nothing, the project and the text part for the viewer (lines
// ended by CR LF) are replaced only when the whole file could be read.
Dateifehler ProjektdateiLaden(const QString& dateiname, Projekt& projekt, QString& text);

// Writes the lines as a file, replacing a file of that name only once everything is written.
// Returns the empty text on success, otherwise the reason.
QString ProjektdateiSchreiben(const QString& dateiname, const std::vector<std::string>& zeilen);

// Writes the bytes as the file `dateiname`: into a file of its own in the same folder first (one
// without a name where the system offers it, so that an interrupted program leaves nothing
// behind), which takes the place of the old file only once every byte is written. Only a regular
// file is replaced: a name that stands for a FIFO, a device or a folder is refused. Returns the
// empty text on success, otherwise the reason; the old file then stays as it was.
QString DateiErsetzen(const QString& dateiname, QByteArrayView bytes);
