// The bench driver of the screens: the program's application object with the dialogs replaced
// by the recording stand-in, driven only through object names and the application object's
// public functions, as the engineer would click through it.
//   bench_tafel ergebnis      the example plant up to the painted result page, then ends
//   bench_tafel stufen        the same, printing the memory after every step (Linux)
//   bench_tafel latenz [N]    N rounds (default 100) of "Rechnen", "Weiter" and "Zurück", each
//                             timed from the click until its screen is painted, and of the
//                             result page's Ctrl+N command until the cross-check's window is
//                             painted, and of that command alone (built and shown, not yet
//                             painted)
//   bench_tafel dateien [N]   N rounds (default 100) of "Speichern unter" and "Als PDF speichern…"
//                             on the result page, each timed until the command returns, and of
//                             "Laden" on the project sheet until the text viewer is painted; the
//                             file dialogs answer names in a temporary folder
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "gui/schirme/form2.h"
#include "gui/schirme/frmanzeigetafel.h"
#include "gui/schirme/frmvarneko.h"
#include "programm/anwendung.h"
#include "support/dialogeattrappe.h"

namespace {

// How long a screen may take to appear before the run counts as failed.
constexpr int kHoechstensMs = 10000;

// Watches every paint of the application and notes when the first paint of a window with the
// given object name is done.
class Malwaechter : public QObject {
 public:
  Malwaechter() { qApp->installEventFilter(this); }

  // Runs `ausloeser` and waits until the window's next paint is on the screen. The time from the
  // start of `ausloeser` in milliseconds, or a negative value when nothing was painted in time.
  double miss(const QString& fenster, const std::function<void()>& ausloeser) {
    fenster_.clear();
    gemalt_ = false;
    ende_ = -1;
    QEventLoop schleife;
    schleife_ = &schleife;
    QTimer::singleShot(kHoechstensMs, &schleife, &QEventLoop::quit);
    uhr_.start();
    ausloeser();
    befehl_ = static_cast<double>(uhr_.nsecsElapsed()) / 1e6;
    // Paints inside the handler do not count: a pressed button repaints itself at once, before
    // the handler has changed anything.
    fenster_ = fenster;
    schleife.exec();
    schleife_ = nullptr;
    fenster_.clear();
    return ende_ < 0 ? -1.0 : static_cast<double>(ende_) / 1e6;
  }

  // How long the last `ausloeser` itself took, in milliseconds: the screen built and shown, not
  // yet laid out by the event loop nor painted.
  double befehl() const { return befehl_; }

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override {
    if (ereignis->type() == QEvent::Paint && !gemalt_ && !fenster_.isEmpty() &&
        objekt->isWidgetType() &&
        static_cast<QWidget*>(objekt)->window()->objectName() == fenster_) {
      gemalt_ = true;
      // The paint event comes before the window draws and before the drawing is handed to the
      // screen; the queued call runs after both.
      QMetaObject::invokeMethod(
          this,
          [this] {
            ende_ = uhr_.nsecsElapsed();
            if (schleife_) schleife_->quit();
          },
          Qt::QueuedConnection);
    }
    return QObject::eventFilter(objekt, ereignis);
  }

 private:
  QString fenster_;
  bool gemalt_ = false;
  qint64 ende_ = -1;
  double befehl_ = 0;
  QElapsedTimer uhr_;
  QEventLoop* schleife_ = nullptr;
};

// Everything queued so far done, the deferred deletions included.
void Ruhe() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
}

[[noreturn]] void Abbruch(const char* was) {
  std::fprintf(stderr, "bench_tafel: %s\n", was);
  std::exit(2);
}

template <class T>
T* Suche(QWidget* fenster, const char* name) {
  T* widget = fenster ? fenster->findChild<T*>(QString::fromUtf8(name)) : nullptr;
  if (!widget) Abbruch(name);
  return widget;
}

// Typed key by key into the box, as the user types; the box is emptied first.
void Tippe(QWidget* fenster, const char* name, const QString& text) {
  auto* feld = Suche<QLineEdit>(fenster, name);
  feld->clear();
  for (const QChar zeichen : text) {
    QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(zeichen));
    QCoreApplication::sendEvent(feld, &druck);
    QKeyEvent los(QEvent::KeyRelease, 0, Qt::NoModifier, QString(zeichen));
    QCoreApplication::sendEvent(feld, &los);
  }
}

void Klicke(QWidget* fenster, const char* name) {
  auto* knopf = Suche<QAbstractButton>(fenster, name);
  if (!knopf->isVisible()) Abbruch(name);
  const QPointF mitte = QRectF(knopf->rect()).center();
  const QPointF global = knopf->mapToGlobal(mitte);
  QMouseEvent druck(QEvent::MouseButtonPress, mitte, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(knopf, &druck);
  QMouseEvent los(QEvent::MouseButtonRelease, mitte, global, Qt::LeftButton, Qt::NoButton,
                  Qt::NoModifier);
  QCoreApplication::sendEvent(knopf, &los);
}

// A menu command of the window, which must be there and enabled.
QAction* Befehl(QWidget* fenster, const char* name) {
  auto* befehl = fenster ? fenster->findChild<QAction*>(QString::fromUtf8(name)) : nullptr;
  if (!befehl || !befehl->isEnabled()) Abbruch(name);
  return befehl;
}

// The time a command takes until it returns, in milliseconds.
double Dauer(const std::function<void()>& befehl) {
  QElapsedTimer uhr;
  uhr.start();
  befehl();
  return static_cast<double>(uhr.nsecsElapsed()) / 1e6;
}

// The example plant on the input form, and "Rechnen".
void Beispielanlage(Anwendung& a, Malwaechter& w, double* rechnen = nullptr) {
  QWidget* eingabe = static_cast<QWidget*>(a.eingabe());
  Tippe(eingabe, "txtLeistungkW", QStringLiteral("100"));
  Tippe(eingabe, "txtHoehe", QStringLiteral("10"));
  Tippe(eingabe, "txtHoechstBTemperatur", QStringLiteral("90"));
  Tippe(eingabe, "txtVorlauf", QStringLiteral("70"));
  Tippe(eingabe, "txtRuecklauf", QStringLiteral("50"));
  Tippe(eingabe, "txtRadiator", QStringLiteral("100"));
  Ruhe();
  double ms = w.miss(QStringLiteral("frmVarneko"), [&] { Klicke(eingabe, "cmdRechnen"); });
  if (ms < 0) Abbruch("Rechnen: nichts gemalt");
  if (rechnen) *rechnen = ms;
}

// The catalogue size typed and "Weiter" pressed; the time until the result page is painted.
double Weiter(Anwendung& a, Malwaechter& w, const QString& katalog) {
  QWidget* eingabe = static_cast<QWidget*>(a.eingabe());
  Tippe(eingabe, "txtKatalogGefäss", katalog);
  Ruhe();
  double ms = w.miss(QStringLiteral("frmAnzeigeTafel"), [&] { Klicke(eingabe, "cmdNaechst"); });
  if (ms < 0) Abbruch("Weiter: keine Ergebnisseite gemalt");
  return ms;
}

// Peak and current resident memory in kB from the kernel's accounting; nothing elsewhere.
void Speicher(const char* stufe) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return;
  QByteArray hoch, jetzt;
  for (const QByteArray& zeile : status.readAll().split('\n')) {
    if (zeile.startsWith("VmHWM:")) hoch = zeile.mid(6).trimmed();
    if (zeile.startsWith("VmRSS:")) jetzt = zeile.mid(6).trimmed();
  }
  std::printf("%-28s Spitze %12s  jetzt %12s\n", stufe, hoch.constData(), jetzt.constData());
}

int ZumErgebnis(bool stufen) {
  DialogeAttrappe dialoge;
  Anwendung a(dialoge);
  Malwaechter w;
  auto schritt = [&](const char* name) {
    if (stufen) Speicher(name);
  };
  schritt("Programmstart");
  if (w.miss(QStringLiteral("Form1"), [&] { a.start(); }) < 0) Abbruch("Titelseite");
  schritt("Titelseite gemalt");
  if (w.miss(QStringLiteral("Form2"), [&] { a.zeigeProjektblatt(); }) < 0) Abbruch("Projektblatt");
  Ruhe();
  schritt("Projektblatt gemalt");
  if (w.miss(QStringLiteral("frmVarneko"), [&] { a.zeigeEingabe(); }) < 0) Abbruch("Eingabe");
  schritt("Eingabe gemalt");
  Beispielanlage(a, w);
  schritt("Rechnen gemalt");
  Weiter(a, w, QStringLiteral("140"));
  schritt("Ergebnisseite gemalt");
  if (!dialoge.meldungen.isEmpty()) Abbruch("unerwartete Meldung");
  return 0;
}

struct Reihe {
  const char* name;
  std::vector<double> ms;
};

void Drucke(Reihe& reihe) {
  std::sort(reihe.ms.begin(), reihe.ms.end());
  auto anteil = [&](double p) {
    return reihe.ms[static_cast<std::size_t>(p * static_cast<double>(reihe.ms.size() - 1) + 0.5)];
  };
  std::printf("%s %.3f %.3f %.3f %zu\n", reihe.name, anteil(0.5), anteil(0.1), anteil(0.9),
              reihe.ms.size());
}

int Latenz(int runden) {
  // The first rounds pay for loading fonts and glyphs once; they are not counted.
  constexpr int kAufwaermen = 5;
  DialogeAttrappe dialoge;
  Malwaechter w;
  Reihe rechnen{"Rechnen", {}}, weiter{"Weiter", {}}, zurueck{"Zurück", {}};
  Reihe nachweis{"Gegenprüfung", {}}, nachweisBefehl{"Gegenprüfung-Befehl", {}};
  for (int runde = 0; runde < kAufwaermen + runden; ++runde) {
    auto a = std::make_unique<Anwendung>(dialoge);
    if (w.miss(QStringLiteral("frmVarneko"), [&] { a->zeigeEingabe(); }) < 0) Abbruch("Eingabe");
    Ruhe();
    double msRechnen = 0;
    Beispielanlage(*a, w, &msRechnen);
    // 125 litres fail the vessel check: the result page offers "Zurück".
    Weiter(*a, w, QStringLiteral("125"));
    Ruhe();
    double msZurueck = w.miss(QStringLiteral("frmVarneko"),
                              [&] { Klicke(static_cast<QWidget*>(a->ergebnis()), "cmdZurueck"); });
    if (msZurueck < 0) Abbruch("Zurück: keine Eingabe gemalt");
    Ruhe();
    // The result page was unloaded by "Zurück"; the next one has never been shown, as for the
    // engineer.
    double msWeiter = Weiter(*a, w, QStringLiteral("140"));
    Ruhe();
    // The command of Ctrl+N, on a page shown for the first time, as for the engineer.
    frmAnzeigeTafel* tafel = a->ergebnis();
    const double msNachweis = w.miss(QStringLiteral("frmGegenpruefung"),
                                     [&] { Befehl(tafel, "mnuItemGegenpruefung")->trigger(); });
    if (msNachweis < 0 || !tafel->gegenpruefung()) Abbruch("Gegenprüfung: kein Fenster gemalt");
    const double msNachweisBefehl = w.befehl();
    tafel->gegenpruefung()->reject();
    Ruhe();
    if (runde >= kAufwaermen) {
      rechnen.ms.push_back(msRechnen);
      weiter.ms.push_back(msWeiter);
      zurueck.ms.push_back(msZurueck);
      nachweis.ms.push_back(msNachweis);
      nachweisBefehl.ms.push_back(msNachweisBefehl);
    }
    a.reset();
    dialoge.meldungen.clear();
    Ruhe();
  }
  Drucke(rechnen);
  Drucke(weiter);
  Drucke(zurueck);
  Drucke(nachweis);
  Drucke(nachweisBefehl);
  return 0;
}

int Dateien(int runden) {
  constexpr int kAufwaermen = 5;
  QTemporaryDir ordner;
  if (!ordner.isValid()) Abbruch("kein temporärer Ordner");
  DialogeAttrappe dialoge;
  Malwaechter w;
  Reihe speichern{"Speichern", {}}, pdf{"PDF", {}}, laden{"Laden", {}};
  auto ohneMeldung = [&](const char* was) {
    if (!dialoge.meldungen.isEmpty()) Abbruch(was);
  };

  {
    // 125 litres fail the vessel check, so the page offers "Zurück"; each round saves from a
    // fresh page, as "Speichern unter" serves once per showing.
    Anwendung a(dialoge);
    if (w.miss(QStringLiteral("frmVarneko"), [&] { a.zeigeEingabe(); }) < 0) Abbruch("Eingabe");
    Ruhe();
    Beispielanlage(a, w);
    for (int runde = 0; runde < kAufwaermen + runden; ++runde) {
      Weiter(a, w, QStringLiteral("125"));
      dialoge.meldungen.clear();
      Ruhe();
      QWidget* tafel = a.ergebnis();
      dialoge.antworten = {ordner.filePath(QStringLiteral("projekt-%1.TXT").arg(runde))};
      const double msSpeichern = Dauer([&] { Befehl(tafel, "mnuItemSave")->trigger(); });
      ohneMeldung("Speichern: Meldung");
      dialoge.antworten = {ordner.filePath(QStringLiteral("bericht-%1.pdf").arg(runde))};
      const double msPdf = Dauer([&] { Befehl(tafel, "mnuItemPdf")->trigger(); });
      ohneMeldung("PDF: Meldung");
      Ruhe();
      if (w.miss(QStringLiteral("frmVarneko"), [&] { Klicke(tafel, "cmdZurueck"); }) < 0) {
        Abbruch("Zurück: keine Eingabe gemalt");
      }
      Ruhe();
      if (runde >= kAufwaermen) {
        speichern.ms.push_back(msSpeichern);
        pdf.ms.push_back(msPdf);
      }
    }
  }
  Ruhe();

  // "Laden" serves once per project sheet: a new program for every round, loading the project
  // saved first.
  const QString projekt = ordner.filePath(QStringLiteral("projekt-0.TXT"));
  for (int runde = 0; runde < kAufwaermen + runden; ++runde) {
    auto a = std::make_unique<Anwendung>(dialoge);
    a->start();
    if (w.miss(QStringLiteral("Form2"), [&] { a->zeigeProjektblatt(); }) < 0)
      Abbruch("Projektblatt");
    Ruhe();
    dialoge.antworten = {projekt};
    QAction* befehl = Befehl(a->projektblatt(), "mnuItemOpen");
    const double ms = w.miss(QStringLiteral("frmAnzeigeText"), [&] { befehl->trigger(); });
    if (ms < 0) Abbruch("Laden: keine Textanzeige gemalt");
    ohneMeldung("Laden: Meldung");
    if (runde >= kAufwaermen) laden.ms.push_back(ms);
    a.reset();
    Ruhe();
  }
  Drucke(speichern);
  Drucke(laden);
  Drucke(pdf);
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication programm(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  const QString art = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("ergebnis");
  if (art == QLatin1String("ergebnis")) return ZumErgebnis(false);
  if (art == QLatin1String("stufen")) return ZumErgebnis(true);
  if (art == QLatin1String("latenz")) {
    const int runden = argc > 2 ? std::max(1, QString::fromLocal8Bit(argv[2]).toInt()) : 100;
    return Latenz(runden);
  }
  if (art == QLatin1String("dateien")) {
    const int runden = argc > 2 ? std::max(1, QString::fromLocal8Bit(argv[2]).toInt()) : 100;
    return Dateien(runden);
  }
  std::fprintf(stderr,
               "Aufruf: bench_tafel ergebnis | stufen | latenz [Runden] | dateien [Runden]\n");
  return 2;
}
