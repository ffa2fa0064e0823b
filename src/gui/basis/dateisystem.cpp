#include "gui/basis/dateisystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <string>
#include <string_view>
#include <utility>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "gui/basis/kerntext.h"
#include "kern/datei/projektdatei.h"

namespace {

// Why a name that stands for something other than a regular file is not loaded or replaced;
// `was` says what it is, `tun` what is done with regular files only.
Fehlschlag KeineDatei(const char* was, const char* tun) {
  return {{},
          std::string("Das ist keine gewöhnliche Datei, sondern ") + was + "; " + tun +
              " werden nur gewöhnliche Dateien."};
}

#ifdef Q_OS_UNIX
// What a name stands for that is no regular file.
const char* Art(mode_t modus) {
  if (S_ISDIR(modus)) return "ein Ordner";
  if (S_ISFIFO(modus)) return "eine benannte Pipe (FIFO)";
  if (S_ISCHR(modus) || S_ISBLK(modus)) return "ein Gerät";
  if (S_ISSOCK(modus)) return "ein Socket";
  return "etwas anderes";
}
#else
const char* Art(const QFileInfo& info) { return info.isDir() ? "ein Ordner" : "etwas anderes"; }
#endif

// Opens the file for reading when it is a regular one, otherwise says what it is. The open itself
// must not wait: a FIFO's open waits for a writer, and a device may deliver bytes for ever. So the
// name is opened without waiting, and what it names is looked at before anything is read; a name
// looked at first and opened afterwards could name something else by then.
std::optional<Fehlschlag> OeffneZumLesen(QFile& datei) {
#ifdef Q_OS_UNIX
  const QByteArray name = QFile::encodeName(datei.fileName());
  const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    const int fehler = errno;
    // A socket cannot be opened at all; what stands there says more than the system's text.
    struct stat art {};
    if (::stat(name.constData(), &art) == 0 && !S_ISREG(art.st_mode)) {
      return KeineDatei(Art(art.st_mode), "geladen");
    }
    return Grund(qt_error_string(fehler));
  }
  struct stat art {};
  if (::fstat(fd, &art) != 0) {
    const int fehler = errno;
    ::close(fd);
    return Grund(qt_error_string(fehler));
  }
  if (!S_ISREG(art.st_mode)) {
    ::close(fd);
    return KeineDatei(Art(art.st_mode), "geladen");
  }
  // Reading a regular file never waits, with or without O_NONBLOCK.
  if (!datei.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return Grund(datei.errorString());
  }
  return std::nullopt;
#else
  const QFileInfo art(datei.fileName());
  if (art.exists() && !art.isFile()) return KeineDatei(Art(art), "geladen");
  if (!datei.open(QIODevice::ReadOnly)) return Grund(datei.errorString());
  return std::nullopt;
#endif
}

// Why an existing name must not be replaced by a file: it stands for a FIFO, a device or a
// folder, which the file written next to it would take the place of (root could even replace a
// device of the system). Nothing when it may be replaced.
std::optional<Fehlschlag> NichtErsetzbar(const QString& dateiname) {
#ifdef Q_OS_UNIX
  struct stat art {};
  if (::stat(QFile::encodeName(dateiname).constData(), &art) != 0 || S_ISREG(art.st_mode)) {
    return std::nullopt;
  }
  return KeineDatei(Art(art.st_mode), "ersetzt");
#else
  const QFileInfo art(dateiname);
  if (art.exists() && !art.isFile()) return KeineDatei(Art(art), "ersetzt");
  return std::nullopt;
#endif
}

// Why writing `dateiname` failed. Qt files a full disk under the resources that ran out. Its
// texts for a folder or a file that may not be written name neither the folder nor anything but
// the file, which the message names already.
QString Schreibgrund(const QFileDevice& datei, const QString& dateiname) {
  if (datei.error() == QFileDevice::ResourceError) {
    return QStringLiteral("Auf dem Datenträger ist nicht genug Platz.");
  }
  const QFileInfo ziel(dateiname);
  // The new file is written beside the old one first, so the folder must take a file.
  const QFileInfo ordner(ziel.absolutePath());
  if (ordner.isDir() && !ordner.isWritable()) {
    return QStringLiteral("In den Ordner „%1“ darf nicht geschrieben werden.")
        .arg(QDir::toNativeSeparators(ordner.absoluteFilePath()));
  }
  if (ziel.isFile() && !ziel.isWritable()) {
    return QStringLiteral("Die vorhandene Datei ist schreibgeschützt.");
  }
  return datei.errorString();
}

}  // namespace

Ergebnis<QByteArray> LiesDatei(const QString& dateiname) {
  QFile datei(dateiname);
  if (std::optional<Fehlschlag> fehler = OeffneZumLesen(datei)) return *fehler;
  if (std::optional<Fehlschlag> zuGross = PruefeDateigroesse(static_cast<quint64>(datei.size()))) {
    return *zuGross;
  }
  // One byte more than allowed, so that a file that grew since its size was looked at is still
  // caught by the core's own check, without reading all of it.
  QByteArray bytes = datei.read(static_cast<qint64>(kDateiHoechstens) + 1);
  if (datei.error() != QFileDevice::NoError) return Grund(datei.errorString());
  return bytes;
}

std::optional<Fehlschlag> ErsetzeDatei(const QString& dateiname, QByteArrayView bytes) {
  if (std::optional<Fehlschlag> fehler = NichtErsetzbar(dateiname)) return fehler;
  QSaveFile datei(dateiname);
  // Unbuffered, so that every write reaches the file at once and its failure shows here, not in
  // a flush that the commit would not report.
  if (!datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    return Grund(Schreibgrund(datei, dateiname));
  // A write that stops short (the disk is full, say) reports no error of its own; the next one,
  // which writes nothing, does.
  qint64 geschrieben = 0;
  while (geschrieben < bytes.size()) {
    const qint64 teil = datei.write(bytes.data() + geschrieben, bytes.size() - geschrieben);
    if (teil <= 0) {
      const QString grund = Schreibgrund(datei, dateiname);
      datei.cancelWriting();
      return Grund(grund);
    }
    geschrieben += teil;
  }
  if (!datei.commit()) return Grund(Schreibgrund(datei, dateiname));
  return std::nullopt;
}
