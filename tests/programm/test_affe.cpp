// A seeded monkey on the real screens: clicks, typing, menu commands, the title page's timers and
// now and then a closed window, with every dialog answered at random from a temporary folder.
// After every event the program must still run with exactly one screen visible (the result page
// with its cross-check window open over it counts as one), or, once it has ended, with every
// screen unloaded; then a new program starts.
//   VARNEKO_AFFE_SAAT        the seed to replay (otherwise one from the clock; printed either way)
//   VARNEKO_AFFE_EREIGNISSE  how many events (default VARNEKO_AFFE_STANDARD)
//   VARNEKO_AFFE_PROTOKOLL   set to 1: every event is printed as it happens
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QClipboard>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>

#include "gui/schirme/form1.h"
#include "gui/schirme/form2.h"
#include "gui/schirme/frmanzeigelesen.h"
#include "gui/schirme/frmanzeigetafel.h"
#include "gui/schirme/frmanzeigetext.h"
#include "gui/schirme/frmvarneko.h"
#include "kern/rechnung/gegenpruefung.h"
#include "programm/anwendung.h"
#include "support/dialogeattrappe.h"

#if defined(__SANITIZE_ADDRESS__)
#define VARNEKO_AFFE_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VARNEKO_AFFE_SANITIZER 1
#endif
#endif

#if defined(VARNEKO_AFFE_SANITIZER)
#include <sanitizer/common_interface_defs.h>
#elif defined(Q_OS_UNIX)
#include <signal.h>
#include <unistd.h>
#else
#include <csignal>
#endif

#ifndef VARNEKO_AFFE_STANDARD
#define VARNEKO_AFFE_STANDARD 8000
#endif

namespace {

// The last events as plain bytes, so that a crash handler can still print them.
class Protokoll {
 public:
  static constexpr int kZeilen = 40;
  static constexpr int kLaenge = 240;

  void notiere(quint64 nummer, const QString& ereignis) {
    const QByteArray zeile =
        QStringLiteral("%1: %2").arg(nummer).arg(ereignis).toUtf8().left(kLaenge - 2);
    char* ziel = zeilen_[static_cast<std::size_t>(naechste_ % kZeilen)].data();
    std::memcpy(ziel, zeile.constData(), static_cast<std::size_t>(zeile.size()));
    ziel[zeile.size()] = '\n';
    ziel[zeile.size() + 1] = '\0';
    ++naechste_;
  }

  // Oldest first.
  template <class Ausgabe>
  void fuerJede(Ausgabe ausgabe) const {
    const int anfang = naechste_ > kZeilen ? naechste_ - kZeilen : 0;
    for (int i = anfang; i < naechste_; ++i) {
      ausgabe(zeilen_[static_cast<std::size_t>(i % kZeilen)].data());
    }
  }

  QString text() const {
    QString alles;
    fuerJede([&](const char* zeile) { alles += QString::fromUtf8(zeile); });
    return alles;
  }

  char kopf[200] = {};

 private:
  std::array<std::array<char, kLaenge>, kZeilen> zeilen_{};
  int naechste_ = 0;
};

Protokoll* gProtokoll = nullptr;

void SchreibeRoh(const char* text) {
#if defined(Q_OS_UNIX)
  // Only write(2) is safe inside a crash handler.
  const std::size_t laenge = std::strlen(text);
  if (laenge > 0 && ::write(2, text, laenge) < 0) return;
#else
  std::fputs(text, stderr);
#endif
}

void ProtokollBeimAbsturz() {
  if (!gProtokoll) return;
  SchreibeRoh(gProtokoll->kopf);
  gProtokoll->fuerJede(SchreibeRoh);
}

#if defined(VARNEKO_AFFE_SANITIZER)
void Absturzwache() { __sanitizer_set_death_callback(ProtokollBeimAbsturz); }
#elif defined(Q_OS_UNIX)
constexpr int kAbsturzsignale[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
struct sigaction gVorher[std::size(kAbsturzsignale)];

void BeimSignal(int signal) {
  ProtokollBeimAbsturz();
  // The handler that was there before (QtTest's) reports the signal and ends the run.
  for (std::size_t i = 0; i < std::size(kAbsturzsignale); ++i) {
    if (kAbsturzsignale[i] == signal) sigaction(signal, &gVorher[i], nullptr);
  }
  raise(signal);
}

void Absturzwache() {
  struct sigaction neu {};
  neu.sa_handler = BeimSignal;
  sigemptyset(&neu.sa_mask);
  for (std::size_t i = 0; i < std::size(kAbsturzsignale); ++i) {
    sigaction(kAbsturzsignale[i], &neu, &gVorher[i]);
  }
}
#else
// Elsewhere (Windows) the C library's signals: the protocol first, then the default handling
// ends the run.
constexpr int kAbsturzsignale[] = {SIGSEGV, SIGFPE, SIGILL, SIGABRT};

void BeimSignal(int signal) {
  ProtokollBeimAbsturz();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void Absturzwache() {
  for (int signal : kAbsturzsignale) std::signal(signal, BeimSignal);
}
#endif

// Everything queued so far handled, deferred deletions included.
void Ruhe() {
  for (int i = 0; i < 2; ++i) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

QString Name(const QObject* objekt) {
  if (!objekt) return QStringLiteral("?");
  if (!objekt->objectName().isEmpty()) return objekt->objectName();
  if (const auto* knopf = qobject_cast<const QAbstractButton*>(objekt)) {
    return QStringLiteral("„%1“").arg(knopf->text());
  }
  return QString::fromLatin1(objekt->metaObject()->className());
}

// Shows a text with its control and non-ASCII characters as code points, so the log can be read
// and typed again.
QString Lesbar(const QString& text) {
  QString aus;
  for (const char32_t zeichen : text.toUcs4()) {
    if (zeichen >= 0x20 && zeichen < 0x7F) {
      aus += QChar(zeichen);
    } else {
      aus += QStringLiteral("\\u{%1}").arg(quint32(zeichen), 0, 16);
    }
  }
  return aus.size() > 120 ? aus.left(120) + QStringLiteral("…(%1)").arg(text.size()) : aus;
}

bool IstBildschirm(const QWidget* fenster) {
  return qobject_cast<const Form1*>(fenster) || qobject_cast<const frmAnzeigeLesen*>(fenster) ||
         qobject_cast<const Form2*>(fenster) || qobject_cast<const frmVarneko*>(fenster) ||
         qobject_cast<const frmAnzeigeTafel*>(fenster) ||
         qobject_cast<const frmAnzeigeText*>(fenster);
}

// Ctrl+E ends the program on every screen that has a menu.
bool Beendet(const QKeySequence& kuerzel) { return kuerzel == QKeySequence(Qt::CTRL | Qt::Key_E); }

// The example plant that gets through "Rechnen": 100 kW, 10 m, 90 °C, 70/50, all radiators.
const std::pair<const char*, const char*> kBeispiel[] = {
    {"txtLeistungkW", "100"}, {"txtHoehe", "10"},     {"txtHoechstBTemperatur", "90"},
    {"txtVorlauf", "70"},     {"txtRuecklauf", "50"}, {"txtRadiator", "100"},
};

// A file's bytes, or nothing where it cannot be read.
QByteArray Inhalt(const QString& datei) {
  QFile f(datei);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class Affe {
 public:
  Affe(quint32 saat, const QString& ordner, const QStringList& projekte)
      : zufall_(saat), ordner_(ordner), projekte_(projekte) {
    for (const QString& projekt : projekte_) urfassung_.insert(projekt, Inhalt(projekt));
  }

  ~Affe() {
    anwendung_.reset();
    Ruhe();
  }

  Protokoll& protokoll() { return protokoll_; }
  // How often each screen was the visible one after an event.
  const QMap<QString, int>& gesehen() const { return gesehen_; }
  // How often that was the result page of a closed plant, which offers the cross-check.
  int geschlossen() const { return geschlossen_; }
  int altesGeladen() const { return altesGeladen_; }

  // One event and the check after it; the empty text, or what went wrong.
  QString schritt(quint64 nummer) {
    nummer_ = nummer;
    if (!anwendung_) starte();
    waehleAntworten();
    ereignis();
    Ruhe();
    dialoge_.meldungen.clear();
    return pruefe();
  }

 private:
  int zahl(int bis) { return int(zufall_.bounded(quint32(bis))); }
  bool ab(int prozent) { return zahl(100) < prozent; }
  template <class T>
  const T& eins(const QList<T>& liste) {
    return liste.at(zahl(int(liste.size())));
  }

  void notiere(const QString& was) {
    const QString zeile = QStringLiteral("[%1] %2").arg(Name(sichtbarerBildschirm()), was);
    protokoll_.notiere(nummer_, zeile);
    if (laut_) std::fprintf(stderr, "%llu: %s\n", nummer_, qPrintable(zeile));
  }

  QList<QWidget*> bildschirme() const {
    if (!anwendung_) return {};
    const Anwendung& a = *anwendung_;
    return {a.titelseite(), a.lesen(),    a.projektblatt(),
            a.eingabe(),    a.ergebnis(), a.textanzeige()};
  }

  QWidget* sichtbarerBildschirm() const {
    for (QWidget* form : bildschirme()) {
      if (form && form->isVisible()) return form;
    }
    return nullptr;
  }

  // The result page's cross-check window while it is shown. It belongs to the page, not to the
  // screens: modal over the page, it takes the events while it is open.
  QDialog* nachweisfenster() const {
    if (!anwendung_ || !anwendung_->ergebnis()) return nullptr;
    QDialog* fenster = anwendung_->ergebnis()->gegenpruefung();
    return fenster && fenster->isVisible() ? fenster : nullptr;
  }

  void starte() {
    anwendung_ = std::make_unique<Anwendung>(dialoge_);
    // Now and then a file handed over on the command line, which may be missing too.
    const QString datei = ab(10) ? dateiname(QStringLiteral("TXT")) : QString();
    notiere(QStringLiteral("Programmstart %1").arg(datei));
    anwendung_->start(datei);
    Ruhe();
  }

  // A file name for the next file dialog: a project file, one saved before, one that is missing,
  // one in a missing folder, a folder, or a name without an extension.
  QString dateiname(const QString& endung) {
    switch (zahl(6)) {
      case 0:
        return QDir(ordner_).filePath(QStringLiteral("neu-%1.%2").arg(zahl(20)).arg(endung));
      case 1:
        return QDir(ordner_).filePath(QStringLiteral("fehlt/nicht-da.%1").arg(endung));
      case 2:
        // A folder inside the temporary one: a PDF named after it lands beside it, still inside.
        return QDir(ordner_).filePath(zahl(4) == 0 ? QStringLiteral("ordner")
                                                   : QStringLiteral("ohne-endung"));
      case 3:
        if (!gespeichert_.isEmpty()) return eins(gespeichert_);
        [[fallthrough]];
      default:
        return eins(projekte_);
    }
  }

  // What the dialogs answer during the next event: one file name or a cancel, and for the print
  // dialog a PDF file, a cancel, or no printer at all.
  void waehleAntworten() {
    dialoge_.antworten.clear();
    if (!ab(15)) {
      const QString endung = eins(QStringList{"TXT", "Dat", "pdf", "txt"});
      dialoge_.antworten.append(dateiname(endung));
    }
    switch (zahl(3)) {
      case 0:
        dialoge_.druckwahl = Dialoge::Druckwahl::Drucken;
        dialoge_.druckdatei =
            QDir(ordner_).filePath(ab(80) ? QStringLiteral("druck-%1.pdf").arg(zahl(5))
                                          : QStringLiteral("fehlt/druck.pdf"));
        break;
      case 1:
        dialoge_.druckwahl = Dialoge::Druckwahl::Abgebrochen;
        break;
      default:
        dialoge_.druckwahl = Dialoge::Druckwahl::Unmoeglich;
        break;
    }
  }

  void ereignis() {
    QWidget* form = sichtbarerBildschirm();
    if (!form) return;
    if (QDialog* fenster = nachweisfenster(); fenster && form == anwendung_->ergebnis()) {
      form = fenster;
    }
    // The title page has only its button and its timers; the events that fit it come first.
    const bool titel = form == anwendung_->titelseite();
    const int wurf = zahl(100);
    if (wurf < 1) {
      schliesse(form);
    } else if (titel && wurf < 60) {
      lasseTimerAblaufen(form);
    } else if (wurf < 35) {
      klicke(form);
    } else if (wurf < 65) {
      tippe(form);
    } else if (wurf < 77) {
      menue(form);
    } else if (wurf < 87) {
      taste(form);
    } else if (form == anwendung_->eingabe() && wurf < 97) {
      beispielanlage(form);
    } else if (form == anwendung_->ergebnis() && wurf < 97) {
      gegenpruefung(form);
    } else {
      klicke(form);
    }
    merkeGespeicherte();
  }

  void schliesse(QWidget* form) {
    notiere(QStringLiteral("Fenster %1 geschlossen").arg(Name(form)));
    form->close();
  }

  void lasseTimerAblaufen(QWidget* form) {
    QList<QTimer*> laufend;
    for (QTimer* timer : form->findChildren<QTimer*>()) {
      if (timer->isActive()) laufend.append(timer);
    }
    if (laufend.isEmpty()) return klicke(form);
    QTimer* timer = eins(laufend);
    notiere(QStringLiteral("%1 abgelaufen").arg(Name(timer)));
    QMetaObject::invokeMethod(timer, "timeout");
  }

  void klicke(QWidget* form) {
    QList<QWidget*> ziele;
    for (QAbstractButton* knopf : form->findChildren<QAbstractButton*>()) {
      if (knopf->isVisible() && knopf->isEnabled()) ziele.append(knopf);
    }
    for (QAbstractSlider* regler : form->findChildren<QAbstractSlider*>()) {
      if (regler->isVisible() && regler->isEnabled()) ziele.append(regler);
    }
    if (ziele.isEmpty()) return;
    QWidget* ziel = eins(ziele);
    const QPoint ort = qobject_cast<QAbstractButton*>(ziel)
                           ? ziel->rect().center()
                           : QPoint(zahl(ziel->width()), zahl(ziel->height()));
    notiere(QStringLiteral("Klick %1 bei %2,%3").arg(Name(ziel)).arg(ort.x()).arg(ort.y()));
    QTest::mouseClick(ziel, Qt::LeftButton, Qt::NoModifier, ort);
  }

  QString zufallstext() {
    static const QStringList kZahlen = {
        "0",    "1",    "4",   "5",     "9",    "10",  "39",   "40",   "99",    "100",
        "101",  "119",  "120", "121",   "130",  "999", "1000", "1001", "9999",  "999999",
        "-1",   "-0",   "0,5", "0.5",   "4,99", "1,",  ",5",   "1,0",  "1.000", "1e3",
        "  10", "10  ", "1 0", "00100", ",",    ".",   " ",    "",     "140",   "125",
        "250",  "42,7", "2,5", "3",     "15",   "16",  "50",   "70",   "90",    "2147483648"};
    static const QStringList kWoerter = {
        QStringLiteral("Müller"),     QStringLiteral("Straße 5"),
        QStringLiteral("13.12.2026"), QStringLiteral("€ 100"),
        QStringLiteral("“Zitat”"),    QStringLiteral("Œuvre…"),
        QStringLiteral("Ω"),          QStringLiteral("漢字"),
        QStringLiteral("😀"),          QStringLiteral("a\u0301"),
        QStringLiteral("\u200B"),     QStringLiteral("مرحبا"),
        QStringLiteral("\u202Eabc"),  QStringLiteral("Ærø ÿ"),
        QStringLiteral("\u00A0"),     QStringLiteral("x\u0085y"),
        QStringLiteral("\u2028"),     QStringLiteral("Tab\there"),
        QStringLiteral("CR\rLF\n"),   QStringLiteral("\u0007Klingel"),
        QStringLiteral("Nul\u0000?"), QStringLiteral("\uFFFF\uFFFE")};
    switch (zahl(5)) {
      case 0:
      case 1:
        return eins(kZahlen);
      case 2: {
        // Digits and separators at random.
        QString text;
        const int laenge = 1 + zahl(9);
        for (int i = 0; i < laenge; ++i) text += QStringLiteral("0123456789,. -+e")[zahl(16)];
        return text;
      }
      case 3:
        return eins(kWoerter);
      default: {
        // A long text of Latin-1 and other letters.
        static const QString kVorrat =
            QStringLiteral("abcXYZ äöüß ÄÖÜ 0123456789 ,.;:-_ €‰ ĀŁ Ж λ ☃ 中");
        QString text;
        const int laenge = 50 + zahl(400);
        for (int i = 0; i < laenge; ++i) text += kVorrat.at(zahl(int(kVorrat.size())));
        return text;
      }
    }
  }

  // Typed code point by code point, each as one key event, as a keyboard with an input method
  // sends it.
  static void schreibe(QWidget* box, const QString& text) {
    for (const char32_t zeichen : text.toUcs4()) {
      const QString einzeln = QString::fromUcs4(&zeichen, 1);
      QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, einzeln);
      QCoreApplication::sendEvent(box, &druck);
      QKeyEvent los(QEvent::KeyRelease, 0, Qt::NoModifier, einzeln);
      QCoreApplication::sendEvent(box, &los);
    }
  }

  void tippe(QWidget* form) {
    QList<QWidget*> boxen;
    for (QLineEdit* box : form->findChildren<QLineEdit*>()) {
      if (box->isVisible() && box->isEnabled()) boxen.append(box);
    }
    for (QPlainTextEdit* box : form->findChildren<QPlainTextEdit*>()) {
      if (box->isVisible() && box->isEnabled()) boxen.append(box);
    }
    if (boxen.isEmpty()) return klicke(form);
    QWidget* box = eins(boxen);
    const bool leeren = ab(50);
    const bool einfuegen = ab(10);
    const QString text = zufallstext();
    notiere(QStringLiteral("%1 %2 „%3“")
                .arg(Name(box),
                     einfuegen
                         ? QStringLiteral("eingefügt")
                         : (leeren ? QStringLiteral("neu getippt") : QStringLiteral("getippt")),
                     Lesbar(text)));
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier,
                      QPoint(zahl(box->width()), zahl(box->height())));
    if (leeren) {
      QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(box, Qt::Key_Delete);
    }
    if (einfuegen) {
      QGuiApplication::clipboard()->setText(text);
      QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    } else {
      schreibe(box, text);
    }
  }

  void taste(QWidget* form) {
    struct Taste {
      Qt::Key taste;
      Qt::KeyboardModifiers mit;
      const char* name;
    };
    static const Taste kTasten[] = {
        {Qt::Key_Tab, Qt::NoModifier, "Tab"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "Umschalt+Tab"},
        {Qt::Key_Return, Qt::NoModifier, "Eingabe"},
        {Qt::Key_Enter, Qt::KeypadModifier, "Eingabe (Ziffernblock)"},
        {Qt::Key_Escape, Qt::NoModifier, "Esc"},
        {Qt::Key_Space, Qt::NoModifier, "Leertaste"},
        {Qt::Key_Backspace, Qt::NoModifier, "Rücktaste"},
        {Qt::Key_Delete, Qt::NoModifier, "Entf"},
        {Qt::Key_Z, Qt::ControlModifier, "Strg+Z"},
        {Qt::Key_S, Qt::ControlModifier, "Strg+S"},
        {Qt::Key_D, Qt::ControlModifier, "Strg+D"},
        {Qt::Key_E, Qt::ControlModifier, "Strg+E"},
        {Qt::Key_L, Qt::ControlModifier, "Strg+L"},
        {Qt::Key_N, Qt::ControlModifier, "Strg+N"},
        {Qt::Key_F4, Qt::AltModifier, "Alt+F4"},
    };
    const Taste* t = &kTasten[zahl(int(std::size(kTasten)))];
    if (Beendet(QKeySequence(t->taste | t->mit)) && ab(70))
      t = &kTasten[zahl(int(std::size(kTasten)))];
    QWidget* ziel = QApplication::focusWidget();
    if (!ziel || ziel->window() != form) ziel = form;
    notiere(QStringLiteral("Taste %1 an %2").arg(QLatin1String(t->name), Name(ziel)));
    QTest::keyClick(ziel, t->taste, t->mit);
  }

  void menue(QWidget* form) {
    QList<QAction*> befehle;
    for (QAction* befehl : form->findChildren<QAction*>()) {
      if (!befehl->menu() && !befehl->isSeparator() && befehl->isEnabled()) befehle.append(befehl);
    }
    if (befehle.isEmpty()) return tippe(form);
    QAction* befehl = eins(befehle);
    // Ending is one command among few; drawn every time, the monkey would seldom get far.
    if (Beendet(befehl->shortcut()) && ab(70)) befehl = eins(befehle);
    notiere(QStringLiteral("Menü %1 (Antwort %2, Druck %3)")
                .arg(Name(befehl), dialoge_.antworten.isEmpty() ? QStringLiteral("abgebrochen")
                                                                : dialoge_.antworten.constFirst())
                .arg(int(dialoge_.druckwahl)));
    // "Laden" on the project sheet with one of the older project files, as it was copied (the
    // monkey may have saved or exported over it since): the text viewer follows.
    if (befehl->objectName() == QLatin1String("mnuItemOpen") && !dialoge_.antworten.isEmpty()) {
      const QString datei = dialoge_.antworten.constFirst();
      if (urfassung_.contains(datei) && !datei.endsWith(QLatin1String(".varneko")) &&
          Inhalt(datei) == urfassung_.value(datei)) {
        ++altesGeladen_;
      }
    }
    befehl->trigger();
  }

  // The example plant typed into the input form, "Rechnen", a catalogue size and "Weiter", so
  // that the result page comes often enough.
  void beispielanlage(QWidget* form) {
    static const QStringList kKatalog = {"140", "125", "250", "", "10", "5000"};
    const QString katalog = eins(kKatalog);
    notiere(QStringLiteral("Beispielanlage, Katalog „%1“").arg(katalog));
    for (const auto& [name, wert] : kBeispiel) {
      auto* box = form->findChild<QLineEdit*>(QLatin1String(name));
      if (!box || !box->isEnabled()) continue;
      box->clear();
      schreibe(box, QLatin1String(wert));
    }
    auto* rechnen = form->findChild<QAbstractButton*>(QStringLiteral("cmdRechnen"));
    if (rechnen && rechnen->isVisible()) QTest::mouseClick(rechnen, Qt::LeftButton);
    Ruhe();
    if (!form->isVisible()) return;
    auto* box = form->findChild<QLineEdit*>(QStringLiteral("txtKatalogGefäss"));
    if (box) {
      box->clear();
      schreibe(box, katalog);
    }
    auto* weiter = form->findChild<QAbstractButton*>(QStringLiteral("cmdNaechst"));
    if (weiter && weiter->isVisible()) QTest::mouseClick(weiter, Qt::LeftButton);
  }

  // Ctrl+N on the result page, so that the cross-check's window comes often enough.
  void gegenpruefung(QWidget* form) {
    notiere(QStringLiteral("Strg+N"));
    QTest::keyClick(form, Qt::Key_N, Qt::ControlModifier);
  }

  // Every file the monkey wrote so far may be offered to the next file dialog.
  void merkeGespeicherte() {
    const QDir ordner(ordner_);
    for (const QString& name : ordner.entryList(QDir::Files)) {
      const QString pfad = ordner.filePath(name);
      if (!projekte_.contains(pfad) && !gespeichert_.contains(pfad)) gespeichert_.append(pfad);
    }
  }

  // The windows on the screen that are not tooltips or menus.
  static QList<QWidget*> offeneFenster() {
    QList<QWidget*> offen;
    for (QWidget* fenster : QApplication::topLevelWidgets()) {
      const Qt::WindowType art = fenster->windowType();
      if (fenster->isVisible() && (art == Qt::Window || art == Qt::Dialog)) offen.append(fenster);
    }
    return offen;
  }

  QString pruefe() {
    for (QWidget* form : bildschirme()) {
      if (form && !geladen_.contains(form)) geladen_.append(form);
    }
    if (anwendung_->beendet()) {
      // Every screen the program loaded is gone, the hidden ones included.
      for (const QPointer<QWidget>& form : geladen_) {
        if (form) return QStringLiteral("beendet, aber %1 ist noch geladen").arg(Name(form));
      }
      // Nor any screen the program made without showing it yet.
      for (QWidget* fenster : QApplication::topLevelWidgets()) {
        if (IstBildschirm(fenster)) {
          return QStringLiteral("beendet, aber %1 ist noch da").arg(Name(fenster));
        }
      }
      if (!offeneFenster().isEmpty()) {
        return QStringLiteral("beendet, aber %1 ist noch offen").arg(Name(offeneFenster()[0]));
      }
      notiere(QStringLiteral("Programm beendet"));
      anwendung_.reset();
      geladen_.clear();
      Ruhe();
      return {};
    }
    QStringList sichtbar;
    for (QWidget* form : bildschirme()) {
      if (form && form->isVisible()) sichtbar.append(Name(form));
    }
    if (sichtbar.size() == 1) ++gesehen_[sichtbar[0]];
    if (sichtbar.size() != 1) {
      return QStringLiteral("%1 Bildschirme sichtbar: %2")
          .arg(sichtbar.size())
          .arg(sichtbar.join(QStringLiteral(", ")));
    }
    QDialog* nachweis = nachweisfenster();
    if (nachweis) {
      if (!anwendung_->ergebnis()->isVisible() ||
          nachweis->parentWidget() != anwendung_->ergebnis()) {
        return QStringLiteral("Gegenprüfung offen, aber nicht über der sichtbaren Ergebnisseite");
      }
      if (nachweis->windowModality() != Qt::WindowModal) {
        return QStringLiteral("Gegenprüfung nicht modal über der Ergebnisseite");
      }
      ++gesehen_[nachweis->objectName()];
    }
    if (sichtbar[0] == QLatin1String("frmAnzeigeTafel") &&
        GegenpruefungMoeglich(anwendung_->projekt().daten)) {
      ++geschlossen_;
    }
    const QList<QWidget*> offen = offeneFenster();
    if (offen.size() != (nachweis ? 2 : 1)) {
      QStringList namen;
      for (QWidget* fenster : offen) namen.append(Name(fenster));
      return QStringLiteral("%1 Fenster offen: %2").arg(offen.size()).arg(namen.join(", "));
    }
    return {};
  }

  QRandomGenerator zufall_;
  const QString ordner_;
  const QStringList projekte_;
  QHash<QString, QByteArray> urfassung_;  // each project file as it was copied
  QStringList gespeichert_;
  DialogeAttrappe dialoge_;
  std::unique_ptr<Anwendung> anwendung_;
  QMap<QString, int> gesehen_;
  int geschlossen_ = 0;   // events after which the result page of a closed plant was shown
  int altesGeladen_ = 0;  // "Laden" asked for with an older project file of the golden ones
  QList<QPointer<QWidget>> geladen_;  // every screen the running program has loaded
  Protokoll protokoll_;
  quint64 nummer_ = 0;
  const bool laut_ = qEnvironmentVariableIntValue("VARNEKO_AFFE_PROTOKOLL") == 1;
};

}  // namespace

class AffeTest : public QObject {
  Q_OBJECT

 private slots:
  void affe();
};

void AffeTest::affe() {
  bool gesetzt = false;
  const quint32 saat = qEnvironmentVariableIsSet("VARNEKO_AFFE_SAAT")
                           ? quint32(qEnvironmentVariable("VARNEKO_AFFE_SAAT").toUInt(&gesetzt))
                           : quint32(QDateTime::currentMSecsSinceEpoch());
  QVERIFY2(gesetzt || !qEnvironmentVariableIsSet("VARNEKO_AFFE_SAAT"),
           "VARNEKO_AFFE_SAAT is not a number");
  const int ereignisse = qEnvironmentVariableIsSet("VARNEKO_AFFE_EREIGNISSE")
                             ? qEnvironmentVariableIntValue("VARNEKO_AFFE_EREIGNISSE")
                             : VARNEKO_AFFE_STANDARD;
  QVERIFY2(ereignisse > 0, "VARNEKO_AFFE_EREIGNISSE must be a positive number");
  qInfo("Affe: VARNEKO_AFFE_SAAT=%u VARNEKO_AFFE_EREIGNISSE=%d", saat, ereignisse);

  QTemporaryDir ordner;
  QVERIFY(ordner.isValid());
  QStringList projekte;
  const QDir quelle(QStringLiteral(VARNEKO_DATEIEN));
  for (const QString& name : quelle.entryList(QDir::Files)) {
    const QString ziel = ordner.filePath(name);
    QVERIFY(QFile::copy(quelle.filePath(name), ziel));
    QFile::setPermissions(ziel, QFile::ReadOwner | QFile::WriteOwner);
    projekte.append(ziel);
  }
  QVERIFY(!projekte.isEmpty());
  QVERIFY(QDir(ordner.path()).mkdir(QStringLiteral("ordner")));

  Affe affe(saat, ordner.path(), projekte);
  gProtokoll = &affe.protokoll();
  std::snprintf(gProtokoll->kopf, sizeof gProtokoll->kopf,
                "Affe abgestürzt; nachzuspielen mit VARNEKO_AFFE_SAAT=%u "
                "VARNEKO_AFFE_EREIGNISSE=%d. Die letzten Ereignisse:\n",
                saat, ereignisse);
  Absturzwache();
  for (int i = 1; i <= ereignisse; ++i) {
    const QString fehler = affe.schritt(quint64(i));
    if (!fehler.isEmpty()) {
      gProtokoll = nullptr;
      QFAIL(qPrintable(QStringLiteral("Nach Ereignis %1: %2\nNachzuspielen mit "
                                      "VARNEKO_AFFE_SAAT=%3 VARNEKO_AFFE_EREIGNISSE=%4. Die "
                                      "letzten Ereignisse:\n%5")
                           .arg(i)
                           .arg(fehler)
                           .arg(saat)
                           .arg(ereignisse)
                           .arg(affe.protokoll().text())));
    }
  }
  gProtokoll = nullptr;
  QStringList gesehen;
  for (auto it = affe.gesehen().cbegin(); it != affe.gesehen().cend(); ++it) {
    gesehen.append(QStringLiteral("%1 %2").arg(it.key()).arg(it.value()));
  }
  qInfo("Affe: nach den Ereignissen sichtbar: %s", qPrintable(gesehen.join(", ")));
  // A monkey that no longer gets past a screen would go on passing without testing what lies
  // beyond; a few thousand events reach every screen many times over.
  if (ereignisse >= 2000) {
    for (const char* name :
         {"Form1", "frmAnzeigeLesen", "Form2", "frmVarneko", "frmAnzeigeTafel"}) {
      QVERIFY2(affe.gesehen().value(QLatin1String(name)) > 0, name);
    }
    // The text viewer comes after "Laden" of an older project file on the project sheet, which a
    // run may happen to do seldom (a few runs in a hundred never); asked for at all, it must come.
    if (affe.altesGeladen() > 0) {
      QVERIFY2(affe.gesehen().value(QStringLiteral("frmAnzeigeText")) > 0, "frmAnzeigeText");
    }
    // A run that chose an open plant every time never gets the cross-check offered; given the
    // result page of a closed plant a hundred times, Ctrl+N alone comes ten times on average.
    if (affe.geschlossen() >= 100) {
      QVERIFY2(affe.gesehen().value(QStringLiteral("frmGegenpruefung")) > 0, "frmGegenpruefung");
    }
  }
}

QTEST_MAIN(AffeTest)
#include "test_affe.moc"
