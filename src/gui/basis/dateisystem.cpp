#include "gui/basis/dateisystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <cerrno>
#include <string>
#include <string_view>
#include <utility>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#endif
#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#endif

#include "gui/basis/kerntext.h"
#include "kern/datei/projektdatei.h"

namespace {

Haltepunkt haltepunkt = nullptr;

// The part of a temporary file's name after the name it stands in for, and the number of random
// letters and digits that end it.
constexpr char kZwischenteil[] = ".varneko-";
constexpr int kZufallszeichen = 6;

[[maybe_unused]] char16_t Einheit(char c) { return static_cast<unsigned char>(c); }
[[maybe_unused]] char16_t Einheit(QChar c) { return c.unicode(); }

bool IstBuchstabeOderZiffer(char16_t c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// A fresh temporary name for the file named `name`: ".<name>.varneko-" and six random letters or
// digits.
template <typename Text>
Text Zwischenname(const Text& name) {
  static constexpr char kZeichen[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  Text zwischen = Text(".") + name + Text(kZwischenteil);
  for (int i = 0; i < kZufallszeichen; ++i) {
    zwischen += kZeichen[QRandomGenerator::global()->bounded(int(sizeof kZeichen) - 1)];
  }
  return zwischen;
}

// True when `eintrag` is a name Zwischenname gives for `name`, and nothing else.
template <typename Text>
bool IstZwischenname(const Text& eintrag, const Text& name) {
  const Text anfang = Text(".") + name + Text(kZwischenteil);
  if (eintrag.size() != anfang.size() + kZufallszeichen || !eintrag.startsWith(anfang)) {
    return false;
  }
  for (qsizetype i = anfang.size(); i < eintrag.size(); ++i) {
    if (!IstBuchstabeOderZiffer(Einheit(eintrag.at(i)))) return false;
  }
  return true;
}

const QString kKeinPlatz = QStringLiteral("Auf dem Datenträger ist nicht genug Platz.");
const QString kSchreibgeschuetzt = QStringLiteral("Die vorhandene Datei ist schreibgeschützt.");

QString OrdnerNimmtNichts(const QString& ordner) {
  return QStringLiteral("In den Ordner „%1“ darf nicht geschrieben werden.")
      .arg(QDir::toNativeSeparators(QFileInfo(ordner).absoluteFilePath()));
}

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
  const QByteArray name = BytesDesNamens(datei.fileName());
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
  if (::stat(BytesDesNamens(dateiname).constData(), &art) != 0 || S_ISREG(art.st_mode)) {
    return std::nullopt;
  }
  return KeineDatei(Art(art.st_mode), "ersetzt");
#else
  const QFileInfo art(dateiname);
  if (art.exists() && !art.isFile()) return KeineDatei(Art(art), "ersetzt");
  return std::nullopt;
#endif
}

#ifdef Q_OS_UNIX

// Closes a file descriptor when it goes.
struct Deskriptor {
  int fd = -1;
  explicit Deskriptor(int f) : fd(f) {}
  Deskriptor(const Deskriptor&) = delete;
  Deskriptor& operator=(const Deskriptor&) = delete;
  ~Deskriptor() {
    if (fd >= 0) ::close(fd);
  }
};

// The file a symbolic link leads to, through links to links; the name itself when it is no link,
// or when the links go round in circles. A name that does not exist yet is where the file goes.
QByteArray OhneVerweise(const QByteArray& pfad) {
  QByteArray ziel = pfad;
  for (int tiefe = 0; tiefe < 128; ++tiefe) {
    struct stat art {};
    if (::lstat(ziel.constData(), &art) != 0 || !S_ISLNK(art.st_mode)) return ziel;
    QByteArray verweis(art.st_size > 0 ? art.st_size + 1 : 4096, '\0');
    const ssize_t laenge = ::readlink(ziel.constData(), verweis.data(), verweis.size());
    if (laenge <= 0 || laenge >= verweis.size()) return ziel;
    verweis.truncate(laenge);
    if (!verweis.startsWith('/')) {
      const qsizetype schraeg = ziel.lastIndexOf('/');
      if (schraeg >= 0) verweis.prepend(ziel.left(schraeg + 1));
    }
    ziel = verweis;
  }
  return pfad;
}

// Why writing a file named `name` in the folder `ordnerpfad` (open as `ordner`) failed with the
// system's error `fehler`. Its texts for a folder or a file that may not be written name neither
// the folder nor anything but the file, which the message names already.
QString Schreibgrund(int fehler, const QByteArray& ordnerpfad, int ordner, const QByteArray& name) {
  if (fehler == ENOSPC || fehler == EDQUOT) return kKeinPlatz;
  // The new file is written beside the old one first, so the folder must take a file.
  if (::access(ordnerpfad.constData(), W_OK) != 0 && errno != ENOENT) {
    return OrdnerNimmtNichts(NameAusBytes(ordnerpfad));
  }
  if (::faccessat(ordner, name.constData(), F_OK, 0) == 0 &&
      ::faccessat(ordner, name.constData(), W_OK, 0) != 0) {
    return kSchreibgeschuetzt;
  }
  return qt_error_string(fehler);
}

// Removes what an interrupted write to `name` left in the folder: regular files named exactly as
// Zwischenname names them, nothing else.
void RaeumeAuf(int ordner, const QByteArray& name) {
  const int kopie = ::dup(ordner);
  if (kopie < 0) return;
  DIR* eintraege = ::fdopendir(kopie);
  if (eintraege == nullptr) {
    ::close(kopie);
    return;
  }
  QList<QByteArray> reste;
  while (const dirent* eintrag = ::readdir(eintraege)) {
    const QByteArray gefunden(eintrag->d_name);
    if (IstZwischenname(gefunden, name)) reste.append(gefunden);
  }
  ::closedir(eintraege);
  for (const QByteArray& rest : reste) {
    struct stat art {};
    if (::fstatat(ordner, rest.constData(), &art, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(art.st_mode)) {
      ::unlinkat(ordner, rest.constData(), 0);
    }
  }
}

// Writes all of `bytes` into `fd` and onto the disk; the system's error otherwise. A write that
// stops short (the disk is full, say) is tried again with the rest, which then fails.
int SchreibeAlles(int fd, QByteArrayView bytes) {
  qsizetype geschrieben = 0;
  while (geschrieben < bytes.size()) {
    const ssize_t teil =
        ::write(fd, bytes.data() + geschrieben, static_cast<size_t>(bytes.size() - geschrieben));
    if (teil < 0 && errno == EINTR) continue;
    if (teil < 0) return errno;
    if (teil == 0) return ENOSPC;
    geschrieben += teil;
  }
  // A file system that cannot sync (some network or virtual ones) says so; the bytes are written.
  if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP && errno != EROFS) return errno;
  return 0;
}

std::optional<Fehlschlag> Ersetze(const QByteArray& pfad, QByteArrayView bytes) {
  const qsizetype schraeg = pfad.lastIndexOf('/');
  const QByteArray ordnerpfad =
      schraeg < 0 ? QByteArray(".") : (schraeg == 0 ? QByteArray("/") : pfad.left(schraeg));
  const QByteArray name = schraeg < 0 ? pfad : pfad.mid(schraeg + 1);
  const Deskriptor ordner(
      ::open(ordnerpfad.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY));
  if (ordner.fd < 0) return Grund(qt_error_string(errno));
  const auto gescheitert = [&](int fehler) {
    return Grund(Schreibgrund(fehler, ordnerpfad, ordner.fd, name));
  };

  struct stat alt {};
  const bool vorhanden = ::fstatat(ordner.fd, name.constData(), &alt, 0) == 0;
  if (vorhanden && ::faccessat(ordner.fd, name.constData(), W_OK, 0) != 0) {
    return gescheitert(errno);
  }
  RaeumeAuf(ordner.fd, name);

  // Until it has the old file's permissions, the new one is the owner's alone.
  const mode_t anfangsrechte = vorhanden ? 0600 : 0666;
  bool unbenannt = false;
  Deskriptor neu(-1);
#ifdef O_TMPFILE
  neu.fd = ::openat(ordner.fd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, anfangsrechte);
  unbenannt = neu.fd >= 0;
  // FAT, for one, has no files without a name, and an old kernel takes the flag for a folder's.
  if (!unbenannt && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
    return gescheitert(errno);
  }
#endif
  QByteArray zwischen;
  if (!unbenannt) {
    do {
      zwischen = Zwischenname(name);
      neu.fd = ::openat(ordner.fd, zwischen.constData(),
                        O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, anfangsrechte);
    } while (neu.fd < 0 && errno == EEXIST);
    if (neu.fd < 0) return gescheitert(errno);
  }
  // A named file goes again unless it took the old one's place.
  bool wegraeumen = !unbenannt;
  const auto aufraeumen = qScopeGuard([&] {
    if (wegraeumen) ::unlinkat(ordner.fd, zwischen.constData(), 0);
  });

  if (vorhanden) ::fchmod(neu.fd, alt.st_mode & 0777);
  if (const int fehler = SchreibeAlles(neu.fd, bytes)) return gescheitert(fehler);

  if (unbenannt) {
    char eigenerName[48];
    std::snprintf(eigenerName, sizeof eigenerName, "/proc/self/fd/%d", neu.fd);
    // Where no file has the name yet, the new one simply gets it: no other name ever exists.
    if (!vorhanden &&
        ::linkat(AT_FDCWD, eigenerName, ordner.fd, name.constData(), AT_SYMLINK_FOLLOW) == 0) {
      ::fsync(ordner.fd);
      return std::nullopt;
    }
    // A name cannot replace a file, so it gets a temporary name for the rename to replace it.
    int fehler = 0;
    do {
      zwischen = Zwischenname(name);
      fehler =
          ::linkat(AT_FDCWD, eigenerName, ordner.fd, zwischen.constData(), AT_SYMLINK_FOLLOW) == 0
              ? 0
              : errno;
    } while (fehler == EEXIST);
    if (fehler != 0) return gescheitert(fehler);
    wegraeumen = true;
  }
  if (haltepunkt != nullptr && !haltepunkt()) {
    wegraeumen = false;
    return Grund(QStringLiteral("Angehalten."));
  }
  if (::renameat(ordner.fd, zwischen.constData(), ordner.fd, name.constData()) != 0) {
    return gescheitert(errno);
  }
  wegraeumen = false;
  // The new name is on the disk only once the folder is.
  ::fsync(ordner.fd);
  return std::nullopt;
}

#else

// Why writing `datei` failed; Qt files a full disk under the resources that ran out.
QString Schreibgrund(const QFileDevice& datei, const QString& ziel) {
  if (datei.error() == QFileDevice::ResourceError) return kKeinPlatz;
  const QFileInfo info(ziel);
  const QFileInfo ordner(info.absolutePath());
  if (ordner.isDir() && !ordner.isWritable()) return OrdnerNimmtNichts(ordner.absoluteFilePath());
  if (info.isFile() && !info.isWritable()) return kSchreibgeschuetzt;
  return datei.errorString();
}

std::optional<Fehlschlag> Ersetze(const QString& dateiname, QByteArrayView bytes) {
  QFileInfo info(dateiname);
  for (int tiefe = 0; tiefe < 128 && info.isSymLink(); ++tiefe) info.setFile(info.symLinkTarget());
  const QString ziel = info.isSymLink() ? dateiname : info.filePath();
  const QDir ordner = QFileInfo(ziel).absoluteDir();
  const QString name = QFileInfo(ziel).fileName();
  const bool vorhanden = QFileInfo::exists(ziel);
  if (vorhanden && !QFileInfo(ziel).isWritable()) {
    QFile datei(ziel);
    return Grund(Schreibgrund(datei, ziel));
  }
  for (const QString& rest :
       ordner.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
    if (IstZwischenname(rest, name)) QFile::remove(ordner.filePath(rest));
  }

  QFile neu;
  do {
    neu.setFileName(ordner.filePath(Zwischenname(name)));
  } while (neu.exists());
  if (!neu.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
    return Grund(Schreibgrund(neu, ziel));
  }
  bool wegraeumen = true;
  const auto aufraeumen = qScopeGuard([&] {
    if (!wegraeumen) return;
    neu.close();
    neu.remove();
  });
  if (vorhanden) neu.setPermissions(QFileInfo(ziel).permissions());
  qint64 geschrieben = 0;
  while (geschrieben < bytes.size()) {
    const qint64 teil = neu.write(bytes.data() + geschrieben, bytes.size() - geschrieben);
    if (teil <= 0) return Grund(Schreibgrund(neu, ziel));
    geschrieben += teil;
  }
#ifdef Q_OS_WIN
  ::FlushFileBuffers(reinterpret_cast<HANDLE>(::_get_osfhandle(neu.handle())));
#endif
  neu.close();
  if (haltepunkt != nullptr && !haltepunkt()) {
    wegraeumen = false;
    return Grund(QStringLiteral("Angehalten."));
  }
#ifdef Q_OS_WIN
  // What QFile::rename does not do: take the place of an existing file in one step.
  const QString von = QDir::toNativeSeparators(neu.fileName());
  const QString nach = QDir::toNativeSeparators(ziel);
  if (!::MoveFileExW(reinterpret_cast<LPCWSTR>(von.utf16()),
                     reinterpret_cast<LPCWSTR>(nach.utf16()),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    const DWORD fehler = ::GetLastError();
    if (fehler == ERROR_ACCESS_DENIED && vorhanden && !QFileInfo(ziel).isWritable()) {
      return Grund(kSchreibgeschuetzt);
    }
    return Grund(qt_error_string(static_cast<int>(fehler)));
  }
#else
  QFile::remove(ziel);
  if (!neu.rename(ziel)) return Grund(neu.errorString());
#endif
  wegraeumen = false;
  return std::nullopt;
}

#endif

}  // namespace

QString NameAusBytes(QByteArrayView bytes) {
  QString name;
  name.reserve(bytes.size());
  const auto byte = [&bytes](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
  for (qsizetype i = 0; i < bytes.size();) {
    const unsigned char erstes = byte(i);
    // The length of the sequence and the smallest code point it may encode (no longer form).
    int laenge = 0;
    char32_t zeichen = 0;
    char32_t kleinstes = 0;
    if (erstes < 0x80) {
      laenge = 1;
      zeichen = erstes;
    } else if (erstes >= 0xc2 && erstes <= 0xdf) {
      laenge = 2;
      zeichen = erstes & 0x1f;
      kleinstes = 0x80;
    } else if (erstes >= 0xe0 && erstes <= 0xef) {
      laenge = 3;
      zeichen = erstes & 0x0f;
      kleinstes = 0x800;
    } else if (erstes >= 0xf0 && erstes <= 0xf4) {
      laenge = 4;
      zeichen = erstes & 0x07;
      kleinstes = 0x10000;
    }
    bool gueltig = laenge > 0 && i + laenge <= bytes.size();
    for (int k = 1; gueltig && k < laenge; ++k) {
      gueltig = (byte(i + k) & 0xc0) == 0x80;
      zeichen = (zeichen << 6) | (byte(i + k) & 0x3f);
    }
    gueltig = gueltig && zeichen >= kleinstes && zeichen <= 0x10ffff &&
              !(zeichen >= 0xd800 && zeichen <= 0xdfff);
    if (!gueltig) {
      name += QChar(static_cast<char16_t>(0xdc00 + erstes));
      ++i;
      continue;
    }
    name += QString::fromUcs4(&zeichen, 1);
    i += laenge;
  }
  return name;
}

QByteArray BytesDesNamens(const QString& name) {
  QByteArray bytes;
  bytes.reserve(name.size());
  for (qsizetype i = 0; i < name.size(); ++i) {
    const char16_t c = name.at(i).unicode();
    if (c >= 0xdc80 && c <= 0xdcff) {
      bytes += static_cast<char>(c - 0xdc00);
    } else if (QChar::isHighSurrogate(c) && i + 1 < name.size() &&
               name.at(i + 1).isLowSurrogate()) {
      bytes += name.mid(i, 2).toUtf8();
      ++i;
    } else {
      bytes += QString(QChar(c)).toUtf8();
    }
  }
  return bytes;
}

bool IstOrdner(const QString& name) {
#ifdef Q_OS_UNIX
  struct stat art {};
  return ::stat(BytesDesNamens(name).constData(), &art) == 0 && S_ISDIR(art.st_mode);
#else
  return QFileInfo(name).isDir();
#endif
}

bool GibtEs(const QString& name) {
#ifdef Q_OS_UNIX
  struct stat art {};
  return ::stat(BytesDesNamens(name).constData(), &art) == 0;
#else
  return QFileInfo::exists(name);
#endif
}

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
#ifdef Q_OS_UNIX
  return Ersetze(OhneVerweise(BytesDesNamens(dateiname)), bytes);
#else
  return Ersetze(dateiname, bytes);
#endif
}

void SetzeHaltepunkt(Haltepunkt vorDemUmbenennen) { haltepunkt = vorDemUmbenennen; }
