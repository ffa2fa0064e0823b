#include "programm/befehlszeile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include "gui/basis/dateisystem.h"
#include "gui/befehle.h"
#include "gui/druck/rohrdruck.h"
#include "kern/projekt.h"

namespace {

// German whatever the system's language, like every other text of the program.
QString Hilfe() {
  return QStringLiteral(
      "Aufruf: varneko [DATEI]\n"
      "       varneko --pdf AUSGABE.pdf DATEI\n"
      "\n"
      "Sicherheitseinrichtungen von Warmwasserheizungen nach DIN 4751 Blatt 1 und 2.\n"
      "\n"
      "  DATEI              eine gespeicherte Projektdatei (.TXT oder .Dat); sie wird nach\n"
      "                     dem Titelblatt geladen und angezeigt.\n"
      "  --pdf AUSGABE.pdf  schreibt den Bericht der Projektdatei DATEI in die PDF-Datei\n"
      "                     AUSGABE.pdf, ohne ein Fenster zu zeigen.\n"
      "  -h, --help         zeigt diese Hilfe.\n"
      "  -v, --version      zeigt die Version.\n");
}

Aufruf Falsch(const QString& grund) {
  Aufruf aufruf;
  aufruf.art = Aufruf::Art::Ende;
  aufruf.status = 2;
  aufruf.text = QStringLiteral(
                    "varneko: %1\nAufruf: varneko [DATEI] oder varneko --pdf "
                    "AUSGABE.pdf DATEI; mehr mit varneko --help.\n")
                    .arg(grund);
  return aufruf;
}

// True when both names lead to one file: the same path, a link to it, or another name of it.
bool DieselbeDatei(const QString& a, const QString& b) {
#ifdef Q_OS_WIN
  constexpr Qt::CaseSensitivity kGross = Qt::CaseInsensitive;
#else
  constexpr Qt::CaseSensitivity kGross = Qt::CaseSensitive;
#endif
  const QFileInfo erste(a);
  const QFileInfo zweite(b);
  if (QString::compare(QDir::cleanPath(erste.absoluteFilePath()),
                       QDir::cleanPath(zweite.absoluteFilePath()), kGross) == 0) {
    return true;
  }
#ifdef Q_OS_UNIX
  // A symbolic link leads to the file, a hard link is a name of its own for it; the names as the
  // system spells them, which need not be UTF-8.
  struct stat x {};
  struct stat y {};
  return ::stat(BytesDesNamens(a).constData(), &x) == 0 &&
         ::stat(BytesDesNamens(b).constData(), &y) == 0 && x.st_dev == y.st_dev &&
         x.st_ino == y.st_ino;
#else
  if (!erste.exists() || !zweite.exists()) return false;
  return QString::compare(erste.canonicalFilePath(), zweite.canonicalFilePath(), kGross) == 0;
#endif
}

// Qt's own notes on standard error, such as the one on a missing runtime folder, which would
// stand before the program's own line. A fatal one is still said; Qt ends the program after it.
void NurFatales(QtMsgType art, const QMessageLogContext&, const QString& text) {
  if (art == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(text));
}

}  // namespace

Aufruf LiesBefehlszeile(const QStringList& argumente) {
  QCommandLineParser zerleger;
  zerleger.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption hilfe({QStringLiteral("h"), QStringLiteral("help")}, QString());
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
  const QCommandLineOption pdf(QStringLiteral("pdf"), QString(), QStringLiteral("AUSGABE"));
  zerleger.addOptions({hilfe, version, pdf});
  zerleger.addPositionalArgument(QStringLiteral("DATEI"), QString());

  const QString ohneName = QStringLiteral("der Option --pdf fehlt der Name der PDF-Datei.");
  if (!zerleger.parse(argumente)) {
    const QStringList unbekannt = zerleger.unknownOptionNames();
    return Falsch(unbekannt.isEmpty()
                      ? ohneName
                      : QStringLiteral("unbekannte Option „%1“.").arg(unbekannt.first()));
  }
  Aufruf aufruf;
  if (zerleger.isSet(hilfe) || zerleger.isSet(version)) {
    aufruf.art = Aufruf::Art::Ende;
    aufruf.text = zerleger.isSet(hilfe)
                      ? Hilfe()
                      : QStringLiteral("Varneko %1\n").arg(QCoreApplication::applicationVersion());
    return aufruf;
  }
  const QStringList dateien = zerleger.positionalArguments();
  if (dateien.size() > 1) {
    return Falsch(QStringLiteral("nur eine Projektdatei kann geöffnet werden."));
  }
  aufruf.datei = dateien.value(0);
  if (zerleger.isSet(pdf)) {
    if (aufruf.datei.isEmpty()) {
      return Falsch(QStringLiteral("zu --pdf gehört die Projektdatei, deren Bericht es wird."));
    }
    // Qt takes the last of several; which one was meant, only the caller knows.
    if (zerleger.values(pdf).size() > 1) {
      return Falsch(
          QStringLiteral("--pdf ist mehrmals angegeben; es wird nur eine PDF-Datei "
                         "geschrieben."));
    }
    aufruf.art = Aufruf::Art::Pdf;
    aufruf.ausgabe = zerleger.value(pdf);
    if (aufruf.ausgabe.isEmpty()) return Falsch(ohneName);
    // Elsewhere "-" stands for standard output, where a PDF file does not go.
    if (aufruf.ausgabe == QLatin1String("-")) {
      return Falsch(
          QStringLiteral("die PDF-Datei braucht einen Namen; auf die Standardausgabe "
                         "wird sie nicht geschrieben."));
    }
    // The PDF would take the project file's place.
    if (DieselbeDatei(aufruf.ausgabe, aufruf.datei)) {
      return Falsch(QStringLiteral("die PDF-Datei „%1“ ist die Projektdatei selbst.")
                        .arg(QDir::toNativeSeparators(aufruf.ausgabe)));
    }
  }
  return aufruf;
}

bool OhneFenster(int argc, char** argv) {
  // Qt's own window options (a style, a platform) still mean a window; every other option is
  // one of ours, which need none, or a wrong one, which is answered without a window too.
  static const QStringList kQtOptionen = {QStringLiteral("platform"),
                                          QStringLiteral("platformpluginpath"),
                                          QStringLiteral("platformtheme"),
                                          QStringLiteral("plugin"),
                                          QStringLiteral("style"),
                                          QStringLiteral("stylesheet"),
                                          QStringLiteral("display"),
                                          QStringLiteral("geometry"),
                                          QStringLiteral("reverse"),
                                          QStringLiteral("session"),
                                          QStringLiteral("qwindowgeometry"),
                                          QStringLiteral("qwindowtitle"),
                                          QStringLiteral("qwindowicon"),
                                          QStringLiteral("widgetcount"),
                                          QStringLiteral("nograb"),
                                          QStringLiteral("dograb"),
                                          QStringLiteral("sync")};
  for (int i = 1; i < argc; ++i) {
    const QString argument = QString::fromLocal8Bit(argv[i]);
    if (!argument.startsWith(QLatin1Char('-'))) continue;
    const QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1)
                             .section(QLatin1Char('='), 0, 0);
    if (!kQtOptionen.contains(name)) return true;
  }
  return false;
}

void NurEigeneMeldungen() { qInstallMessageHandler(NurFatales); }

std::optional<Fehlschlag> PdfAusgabe(const QString& datei, const QString& ausgabe, char dezimal) {
  Projekt projekt;
  QString text;
  if (std::optional<Fehlschlag> fehlschlag = Befehl::Laden(datei, projekt, text)) return fehlschlag;
  return Befehl::AlsPdf(ausgabe, Berichtsdruck(projekt, dezimal));
}
