// The file system under the commands: a whole regular file read, a file replaced only once every
// byte is written (through QSaveFile). What the bytes hold is the core's business (kern/datei).
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

#include "kern/fehlschlag.h"

// The bytes of the file `dateiname`, or why it was not read (the reason alone). Only a regular
// file is read: a FIFO, a device or a folder is refused at once, without waiting for anything to
// arrive; a file larger than a project file can be is refused before anything is read.
Ergebnis<QByteArray> LiesDatei(const QString& dateiname);

// Writes the bytes as the file `dateiname`: into a file of its own in the same folder first (one
// without a name where the system offers it, so that an interrupted program leaves nothing
// behind), which takes the place of the old file only once every byte is written. Only a regular
// file is replaced: a name that stands for a FIFO, a device or a folder is refused. Nothing on
// success, otherwise the reason alone; the old file then stays as it was.
std::optional<Fehlschlag> ErsetzeDatei(const QString& dateiname, QByteArrayView bytes);
