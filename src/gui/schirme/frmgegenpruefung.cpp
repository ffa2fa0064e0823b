#include "gui/schirme/frmgegenpruefung.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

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

}  // namespace

frmGegenpruefung::frmGegenpruefung(const Projekt& projekt, Dialoge& dialoge, char dezimal,
                                   QWidget* eltern)
    : QDialog(eltern), projekt_(projekt), dialoge_(dialoge), dezimal_(dezimal) {
  setObjectName(QStringLiteral("frmGegenpruefung"));
  setWindowTitle(KernText(kNachweisTitel));
  Hintergrund(*this);

  const Nachweis nachweis = ErstelleNachweis(projekt.daten);
  const Nachweistext text = SchreibeNachweis(nachweis, dezimal);

  auto* links = new QVBoxLayout;
  auto* titel = Nachweislabel(KernText(kNachweisTitel), this, "lblTitel");
  titel->setFont(Schrift(QStringLiteral("Times New Roman"), 11.25, true));
  links->addWidget(titel);

  links->addWidget(
      Nachweislabel(QStringLiteral("Eingaben (Drücke in bar Überdruck, Volumen in Litern)"), this,
                    nullptr, true));
  auto* eingaben = new QGridLayout;
  eingaben->setHorizontalSpacing(Twips(240));
  int reihe = 0;
  for (const Eingabezeile& e : text.eingaben) {
    eingaben->addWidget(Nachweislabel(KernText(e.bezeichnung), this), reihe, 0);
    eingaben->addWidget(Nachweislabel(KernText(e.zeichen + " = " + e.wert), this), reihe, 1);
    eingaben->addWidget(Nachweislabel(KernText(e.herkunft), this), reihe, 2);
    ++reihe;
  }
  links->addLayout(eingaben);

  links->addWidget(Nachweislabel(QStringLiteral("Berechnung"), this, nullptr, true));
  auto* werte = new QGridLayout;
  werte->setHorizontalSpacing(Twips(240));
  reihe = 0;
  for (const Rechenzeile& w : text.werte) {
    QString formel = KernText(w.formel);
    if (!w.einsetzung.empty()) formel += QStringLiteral("\n= ") + KernText(w.einsetzung);
    werte->addWidget(Nachweislabel(KernText(w.bezeichnung), this), reihe, 0, Qt::AlignTop);
    werte->addWidget(Nachweislabel(formel, this), reihe, 1, Qt::AlignTop);
    auto* ergebnis = Nachweislabel(QStringLiteral("= ") + KernText(w.ergebnis), this);
    werte->addWidget(ergebnis, reihe, 2, Qt::AlignTop | Qt::AlignRight);
    ++reihe;
  }
  links->addLayout(werte);

  links->addSpacing(Twips(120));
  // The two verdicts may be longer than the formulas are wide.
  for (QLabel* urteil : {Nachweislabel(KernText(text.urteil), this, "lblUrteil", true),
                         Nachweislabel(KernText(text.din4751), this, "lblDin4751")}) {
    urteil->setWordWrap(true);
    links->addWidget(urteil);
  }
  links->addSpacing(Twips(120));
  auto* inbetriebnahme = new QGridLayout;
  inbetriebnahme->addWidget(
      Nachweislabel(KernText(kVordruckEinstellen) + QLatin1Char(':'), this, nullptr, true), 0, 0);
  inbetriebnahme->addWidget(Nachweislabel(KernText(text.vordruck), this, "lblVordruck", true), 0,
                            1);
  inbetriebnahme->addWidget(
      Nachweislabel(KernText(kFuelldruckKalt) + QLatin1Char(':'), this, nullptr, true), 1, 0);
  auto* fuelldruck = Nachweislabel(KernText(text.fuelldruck), this, "lblFuelldruck", true);
  fuelldruck->setWordWrap(true);
  inbetriebnahme->addWidget(fuelldruck, 1, 1);
  inbetriebnahme->setColumnStretch(1, 1);
  links->addLayout(inbetriebnahme);
  links->addStretch(1);

  auto* inhalt = new QHBoxLayout;
  inhalt->addLayout(links, 1);
  inhalt->addWidget(new Diagrammflaeche(ErstelleDruckdiagramm(nachweis, dezimal), this));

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
  connect(cmdDrucken, &QPushButton::clicked, this,
          [this] { DruckstueckDrucken(this, dialoge_, Nachweisdruck(projekt_, dezimal_)); });
  connect(cmdPdf, &QPushButton::clicked, this,
          [this] { DruckstueckAlsPdf(this, dialoge_, Nachweisdruck(projekt_, dezimal_)); });
  connect(cmdSchliessen, &QPushButton::clicked, this, &QDialog::reject);

  auto* knoepfe = new QHBoxLayout;
  knoepfe->addStretch(1);
  knoepfe->addWidget(cmdDrucken);
  knoepfe->addWidget(cmdPdf);
  knoepfe->addWidget(cmdSchliessen);

  auto* ganz = new QVBoxLayout(this);
  ganz->addLayout(inhalt, 1);
  ganz->addLayout(knoepfe);
}
