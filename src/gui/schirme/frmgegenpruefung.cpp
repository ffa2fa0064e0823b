#include "gui/schirme/frmgegenpruefung.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "gui/basis/kerntext.h"
#include "gui/basis/oberflaeche.h"
#include "gui/befehle.h"
#include "gui/druck/druckdiagramm.h"
#include "gui/druck/nachweisdruck.h"
#include "kern/bericht/nachweistext.h"

namespace {

// The diagram on screen: white, drawn afresh on every paint from the values it was given.
class Diagrammflaeche : public QWidget {
 public:
  Diagrammflaeche(Druckdiagramm diagramm, QWidget* eltern)
      : QWidget(eltern), diagramm_(std::move(diagramm)) {
    setObjectName(QStringLiteral("picDruckdiagramm"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(Schrift(QStringLiteral("Arial"), 9));
    setMinimumSize(Twips(6600), Twips(7200));
    setAccessibleName(QStringLiteral("Druckdiagramm"));
    setAccessibleDescription(DruckdiagrammText(diagramm_));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter maler(this);
    maler.fillRect(rect(), Qt::white);
    maler.setFont(font());
    const int rand = Twips(120);
    ZeichneDruckdiagramm(maler, QRectF(rect()).adjusted(rand, rand, -rand, -rand), diagramm_);
  }

 private:
  const Druckdiagramm diagramm_;
};

// Every text of the window is a plain Arial label; the ones the tests look for have a name.
QLabel* Nachweislabel(const QString& text, QWidget* eltern, const char* name = nullptr,
                      bool fett = false) {
  auto* label = KlartextLabel(text, Schrift(QStringLiteral("Arial"), 9, fett), eltern);
  if (name) label->setObjectName(QLatin1String(name));
  return label;
}

// Every input with its value and where it comes from.
QGridLayout* Eingabetabelle(const std::vector<Eingabezeile>& zeilen, QWidget* fenster) {
  auto* eingaben = new QGridLayout;
  eingaben->setHorizontalSpacing(Twips(240));
  int reihe = 0;
  for (const Eingabezeile& e : zeilen) {
    eingaben->addWidget(Nachweislabel(KernText(e.bezeichnung), fenster), reihe, 0);
    eingaben->addWidget(Nachweislabel(KernText(e.zeichen + " = " + e.wert), fenster), reihe, 1);
    eingaben->addWidget(Nachweislabel(KernText(e.herkunft), fenster), reihe, 2);
    ++reihe;
  }
  return eingaben;
}

// Every value with its formula, the numbers put in under it, and the result.
QGridLayout* Rechentabelle(const std::vector<Rechenzeile>& zeilen, QWidget* fenster) {
  auto* werte = new QGridLayout;
  werte->setHorizontalSpacing(Twips(240));
  int reihe = 0;
  for (const Rechenzeile& w : zeilen) {
    QString formel = KernText(w.formel);
    if (!w.einsetzung.empty()) formel += QStringLiteral("\n= ") + KernText(w.einsetzung);
    werte->addWidget(Nachweislabel(KernText(w.bezeichnung), fenster), reihe, 0, Qt::AlignTop);
    werte->addWidget(Nachweislabel(formel, fenster), reihe, 1, Qt::AlignTop);
    auto* ergebnis = Nachweislabel(QStringLiteral("= ") + KernText(w.ergebnis), fenster);
    werte->addWidget(ergebnis, reihe, 2, Qt::AlignTop | Qt::AlignRight);
    ++reihe;
  }
  return werte;
}

// The pressures to set at commissioning.
QGridLayout* Inbetriebnahme(const Nachweistext& text, QWidget* fenster) {
  auto fett = [fenster](const QString& inhalt, const char* name = nullptr) {
    return Nachweislabel(inhalt, fenster, name, true);
  };
  auto* raster = new QGridLayout;
  raster->addWidget(fett(KernText(kVordruckEinstellen) + QLatin1Char(':')), 0, 0);
  raster->addWidget(fett(KernText(text.vordruck), "lblVordruck"), 0, 1);
  auto* herkunft = Nachweislabel(KernText(text.vordruckHerkunft), fenster, "lblVordruckHerkunft");
  herkunft->setWordWrap(true);
  raster->addWidget(herkunft, 1, 1);
  raster->addWidget(fett(KernText(kFuelldruckKalt) + QLatin1Char(':')), 2, 0);
  auto* fuelldruck = fett(KernText(text.fuelldruck), "lblFuelldruck");
  fuelldruck->setWordWrap(true);
  raster->addWidget(fuelldruck, 2, 1);
  raster->setColumnStretch(1, 1);
  return raster;
}

// Everything beside the diagram, from the title down to the commissioning pressures.
QVBoxLayout* Textspalte(const Nachweistext& text, QWidget* fenster) {
  auto* links = new QVBoxLayout;
  auto* titel = Nachweislabel(KernText(kNachweisTitel), fenster, "lblTitel");
  titel->setFont(Schrift(QStringLiteral("Times New Roman"), 11.25, true));
  links->addWidget(titel);

  links->addWidget(
      Nachweislabel(QStringLiteral("Eingaben (Drücke in bar Überdruck, Volumen in Litern)"),
                    fenster, nullptr, true));
  links->addLayout(Eingabetabelle(text.eingaben, fenster));

  links->addWidget(Nachweislabel(QStringLiteral("Berechnung"), fenster, nullptr, true));
  links->addLayout(Rechentabelle(text.werte, fenster));
  // Both coefficients side by side: DIN 4751's table value and the fluid's own.
  auto* ausdehnung = Nachweislabel(KernText(text.ausdehnung), fenster, "lblAusdehnung");
  ausdehnung->setWordWrap(true);
  links->addWidget(ausdehnung);

  links->addSpacing(Twips(120));
  // The two verdicts may be longer than the formulas are wide.
  for (QLabel* urteil : {Nachweislabel(KernText(text.urteil), fenster, "lblUrteil", true),
                         Nachweislabel(KernText(text.din4751), fenster, "lblDin4751")}) {
    urteil->setWordWrap(true);
    links->addWidget(urteil);
  }
  if (text.normgrenze) {
    auto* grenze = Nachweislabel(KernText(*text.normgrenze), fenster, "lblNormgrenze", true);
    grenze->setWordWrap(true);
    links->addWidget(grenze);
  }
  links->addSpacing(Twips(120));
  links->addLayout(Inbetriebnahme(text, fenster));
  links->addStretch(1);
  return links;
}

}  // namespace

frmGegenpruefung::frmGegenpruefung(const Projekt& projekt, Dialoge& dialoge, char dezimal,
                                   QWidget* eltern)
    : QDialog(eltern),
      projekt_(projekt),
      dialoge_(dialoge),
      dezimal_(dezimal),
      eingaben_(projekt.nachweis) {
  setObjectName(QStringLiteral("frmGegenpruefung"));
  setWindowTitle(KernText(kNachweisTitel));
  Hintergrund(*this);

  const Nachweis nachweis = ErstelleNachweis(projekt_, eingaben_);
  // Texts and diagram scroll where the screen is smaller than they are (a small screen, a large
  // scaling); the buttons stay in view below them.
  seite_ = new QWidget;
  seite_->setObjectName(QStringLiteral("seite"));
  Hintergrund(*seite_);
  auto* inhalt = new QHBoxLayout(seite_);
  inhalt->setContentsMargins(0, 0, 0, 0);
  inhalt->addLayout(Textspalte(SchreibeNachweis(nachweis, dezimal), seite_), 1);
  inhalt->addWidget(new Diagrammflaeche(ErstelleDruckdiagramm(nachweis, dezimal), seite_));
  rolle_ = new QScrollArea(this);
  rolle_->setObjectName(QStringLiteral("rolle"));
  rolle_->setFrameShape(QFrame::NoFrame);
  rolle_->setWidgetResizable(true);
  rolle_->setWidget(seite_);
  Hintergrund(*rolle_->viewport());
  QHBoxLayout* knoepfe = knopfleiste();

  auto* ganz = new QVBoxLayout(this);
  ganz->addWidget(rolle_, 1);
  ganz->addLayout(knoepfe);
}

void frmGegenpruefung::showEvent(QShowEvent* ereignis) {
  QDialog::showEvent(ereignis);
  einpassen();
}

// As large as the whole page where the screen has the room, never larger than the screen's free
// area with the window's frame, and inside that area.
void frmGegenpruefung::einpassen() {
  const QRect frei = screen()->availableGeometry();
  const QSize rahmen = frameGeometry().size() - size();
  const QMargins raender = layout()->contentsMargins();
  const int leiste = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  const QSize ganz(seite_->sizeHint().width() + raender.left() + raender.right() + leiste,
                   seite_->sizeHint().height() + raender.top() + raender.bottom() +
                       layout()->spacing() + layout()->itemAt(1)->sizeHint().height() + leiste);
  resize(ganz.boundedTo(frei.size() - rahmen));
  QRect ort = frameGeometry();
  ort.moveLeft(
      std::clamp(ort.left(), frei.left(), std::max(frei.left(), frei.right() - ort.width() + 1)));
  ort.moveTop(
      std::clamp(ort.top(), frei.top(), std::max(frei.top(), frei.bottom() - ort.height() + 1)));
  move(ort.topLeft());
}

QHBoxLayout* frmGegenpruefung::knopfleiste() {
  auto* cmdDrucken = new QPushButton(QStringLiteral("Drucken"), this);
  cmdDrucken->setObjectName(QStringLiteral("cmdDrucken"));
  auto* cmdPdf = new QPushButton(QStringLiteral("Als PDF speichern…"), this);
  cmdPdf->setObjectName(QStringLiteral("cmdPdf"));
  auto* cmdSchliessen = new QPushButton(QStringLiteral("Schließen"), this);
  cmdSchliessen->setObjectName(QStringLiteral("cmdSchliessen"));
  // Enter closes rather than starting a print job by accident.
  cmdSchliessen->setDefault(true);
  for (QPushButton* knopf : {cmdDrucken, cmdPdf, cmdSchliessen}) {
    knopf->setFont(Schrift(QStringLiteral("Arial"), 9, true));
  }
  connect(cmdDrucken, &QPushButton::clicked, this, [this] {
    Befehl::Drucken(this, dialoge_, Nachweisdruck(projekt_, eingaben_, dezimal_));
  });
  connect(cmdPdf, &QPushButton::clicked, this,
          [this] { Befehl::AlsPdf(this, dialoge_, Nachweisdruck(projekt_, eingaben_, dezimal_)); });
  connect(cmdSchliessen, &QPushButton::clicked, this, &QDialog::reject);

  auto* knoepfe = new QHBoxLayout;
  knoepfe->addStretch(1);
  knoepfe->addWidget(cmdDrucken);
  knoepfe->addWidget(cmdPdf);
  knoepfe->addWidget(cmdSchliessen);
  return knoepfe;
}
