#include "calc/frmvarneko.h"

#include <QButtonGroup>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

#include "calc/d4751.h"
#include "calc/ergebnisweg.h"
#include "report/frmanzeigetafel.h"
#include "shell/anwendung.h"
#include "shell/dialoge.h"
#include "shell/oberflaeche.h"

namespace {

constexpr int kBreite = Twips(10410);
constexpr int kHoehe = Twips(7680);
constexpr int kFeldBreite = 52;

QFont Fettschrift(const QString& familie, qreal punkte, QFont::StyleHint hinweis) {
  QFont schrift(familie);
  schrift.setStyleHint(hinweis);
  schrift.setPointSizeF(punkte);
  schrift.setBold(true);
  return schrift;
}

QFont Beschriftungsschrift() {
  return Fettschrift(QStringLiteral("Arial"), 8.25, QFont::SansSerif);
}

QLabel* Beschriftung(const QString& text, const QFont& schrift, QWidget* eltern) {
  // Plain text keeps the runs of blanks that push parts of a caption over their column.
  auto* label = new QLabel(text, eltern);
  label->setTextFormat(Qt::PlainText);
  label->setFont(schrift);
  return label;
}

QFrame* Linie(int dicke, QWidget* eltern) {
  auto* linie = new QFrame(eltern);
  linie->setFrameShape(QFrame::HLine);
  linie->setFrameShadow(QFrame::Plain);
  linie->setLineWidth(dicke);
  return linie;
}

QMessageBox::Icon Symbol(Meldungssymbol symbol) {
  switch (symbol) {
    case Meldungssymbol::Information:
      return QMessageBox::Information;
    case Meldungssymbol::Kritisch:
      return QMessageBox::Critical;
    case Meldungssymbol::Kein:
      break;
  }
  return QMessageBox::NoIcon;
}

struct Feldbeschreibung {
  const char16_t* name;
  const char16_t* beschriftung;
  int maxLaenge;
  const char16_t* tipp;
};

}  // namespace

frmVarneko::frmVarneko(Anwendung& anwendung, QWidget* eltern)
    : QWidget(eltern), anwendung_(anwendung) {
  setObjectName(QStringLiteral("frmVarneko"));
  setWindowTitle(QStringLiteral("Din4751"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  baueOberflaeche();
  Form_Load();
}

void frmVarneko::baueOberflaeche() {
  QPalette farben = palette();
  farben.setColor(QPalette::Window, Hintergrundfarbe());
  setPalette(farben);
  setAutoFillBackground(true);

  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("panel"));
  panel->setFixedWidth(kBreite);
  panel->setMinimumHeight(kHoehe);
  auto* aussen = new QGridLayout(this);
  aussen->addWidget(panel, 1, 1);
  aussen->setRowStretch(0, 1);
  aussen->setRowStretch(2, 1);
  aussen->setColumnStretch(0, 1);
  aussen->setColumnStretch(2, 1);

  auto* raster = new QGridLayout(panel);
  raster->setContentsMargins(24, 8, 24, 8);
  raster->setHorizontalSpacing(8);
  raster->setVerticalSpacing(3);
  // The boxes follow the longest caption, so "Vorlauf" and "Anteil in %" stand over their boxes.
  raster->setColumnStretch(4, 1);
  raster->setColumnMinimumWidth(1, kFeldBreite);
  raster->setColumnMinimumWidth(3, kFeldBreite);
  constexpr int kSpalten = 5;

  const QFont beschriftungsschrift = Beschriftungsschrift();
  const QFont feldschrift = Fettschrift(QStringLiteral("MS Sans Serif"), 8.25, QFont::SansSerif);
  const QFont knopfschrift = Fettschrift(QStringLiteral("Arial"), 9, QFont::SansSerif);

  int zeile = 0;
  auto ganzeZeile = [&](QWidget* widget) { raster->addWidget(widget, zeile++, 0, 1, kSpalten); };

  auto* ueberschrift =
      Beschriftung(QStringLiteral("Technische Eingaben"),
                   Fettschrift(QStringLiteral("Times New Roman"), 11.25, QFont::Serif), panel);
  ueberschrift->setAlignment(Qt::AlignCenter);
  ganzeZeile(ueberschrift);
  ganzeZeile(Linie(3, panel));

  anlagenart_ = new QButtonGroup(this);
  anlagenart_->setExclusive(true);
  auto anlagenzeile = [&](const QString& name, const QString& text, const QString& tipp) {
    auto* label = Beschriftung(text, beschriftungsschrift, panel);
    auto* knopf = new QRadioButton(panel);
    knopf->setObjectName(name);
    knopf->setToolTip(tipp);
    knopf->setAccessibleName(text);
    label->setBuddy(knopf);
    anlagenart_->addButton(knopf);
    raster->addWidget(label, zeile, 0);
    raster->addWidget(knopf, zeile++, 1, Qt::AlignLeft);
    return knopf;
  };
  optOffenBlatt1_ = anlagenzeile(QStringLiteral("optOffenBlatt1"),
                                 QStringLiteral("Offene Anlage nach Din 4751 Blatt 1"),
                                 QStringLiteral("legt die Absicherung der Anlage fest"));
  optFestBrennst_ =
      anlagenzeile(QStringLiteral("optFestBrennst"),
                   QStringLiteral("Geschl. Anlage  m.Feuerung f.feste Brennstoffe < 101 kW"),
                   QStringLiteral("legt die anlagenbeheizung fest"));
  optIndirektBeheiz_ =
      anlagenzeile(QStringLiteral("optIndirektBeheiz"), QStringLiteral("Indirekte Beheizung"),
                   QStringLiteral("Legt die Art der Anlagenbeheizung fest"));
  ganzeZeile(Linie(1, panel));

  auto neuesFeld = [&](const Feldbeschreibung& b) {
    auto* box = new QLineEdit(panel);
    box->setObjectName(QString::fromUtf16(b.name));
    if (b.maxLaenge > 0) box->setMaxLength(b.maxLaenge);
    box->setToolTip(QString::fromUtf16(b.tipp));
    box->setFont(feldschrift);
    box->setAlignment(Qt::AlignCenter);
    box->setFixedWidth(kFeldBreite);
    auto* label = Beschriftung(QString::fromUtf16(b.beschriftung), beschriftungsschrift, panel);
    label->setBuddy(box);
    return std::pair{label, box};
  };
  auto feldzeile = [&](const Feldbeschreibung& b) {
    auto [label, box] = neuesFeld(b);
    raster->addWidget(label, zeile, 0);
    raster->addWidget(box, zeile++, 1);
    return box;
  };
  auto eingabezeile = [&](Eingabefeld welches, const Feldbeschreibung& b) {
    felder_[static_cast<std::size_t>(welches)] = feldzeile(b);
  };

  eingabezeile(Eingabefeld::Leistung,
               {u"txtLeistungkW", u"Leistung in kW", 4, u"Zahlen zwischen 5 und 1000 eingeben"});
  eingabezeile(Eingabefeld::Hoehe,
               {u"txtHoehe", u"Statische Höhe in m", 3,
                u"Eingabe Höhe der Anlage vom tifsten (Unterkante Kessel) bis zum höchsten Punkt "
                u"(Oberkante Heizkörper) "});
  eingabezeile(Eingabefeld::Abblasedruck,
               {u"txtAbblasedruck", u"Abblasedruck des Sicherheitsventils in Bar", 3,
                u"Eingabe Druck in Bar bei dem das Sicherheitsventil abbläst"});
  eingabezeile(
      Eingabefeld::HoechstTemperatur,
      {u"txtHoechstBTemperatur", u"Höchste Betriebstemperatur der Anlage  40-120°C  10 er  Sprung",
       3, u"Eingabe höchste einsellbare Wächter-Temperatur (Sicherheits-Thermostat)"});
  {
    auto [vorlaufLabel, vorlauf] =
        neuesFeld({u"txtVorlauf",
                   u"Betriebstemperatur der Anlage                                              "
                   u"Vorlauf",
                   2, u"Eingabe festgelegte Vorlauftemperatur der Anlage"});
    auto [ruecklaufLabel, ruecklauf] = neuesFeld(
        {u"txtRuecklauf", u"Rücklauf", 2, u"Eingabe festgelegte Rücklauftempereatur der Anlage"});
    felder_[static_cast<std::size_t>(Eingabefeld::Vorlauf)] = vorlauf;
    felder_[static_cast<std::size_t>(Eingabefeld::Ruecklauf)] = ruecklauf;
    raster->addWidget(vorlaufLabel, zeile, 0);
    raster->addWidget(vorlauf, zeile, 1);
    raster->addWidget(ruecklaufLabel, zeile, 2);
    raster->addWidget(ruecklauf, zeile++, 3);
  }
  ganzeZeile(Linie(1, panel));

  auto* wasserUeberschrift =
      Beschriftung(QStringLiteral("Eingaben zum Wasserinhalt"), knopfschrift, panel);
  wasserUeberschrift->setAlignment(Qt::AlignCenter);
  ganzeZeile(wasserUeberschrift);
  ganzeZeile(Linie(3, panel));

  eingabezeile(Eingabefeld::Wasserinhalt,
               {u"txtWasserinhalt", u"Wasserinhalt der Anlage oder Teile davon in ltr", 6,
                u"Eingabe bekanter Wasserinhalt der Anlage"});
  ganzeZeile(Beschriftung(
      QStringLiteral("Heizflächen                                                                "
                     "Anteil in %"),
      beschriftungsschrift, panel));
  ganzeZeile(Linie(1, panel));
  eingabezeile(AnteilFeld(1),
               {u"txtRadiator", u"Radiatoren", 3, u"Eingabe Anteil Radiatoren in %"});
  eingabezeile(AnteilFeld(2),
               {u"txtHeizplatten", u"Heizplatten", 3, u"Eingabe Anteil Heizplatten in %"});
  eingabezeile(AnteilFeld(3),
               {u"txtKonvektoren", u"Konvektoren", 3, u"Eingabe Anteil Konvektoren in %"});
  eingabezeile(AnteilFeld(4), {u"txtStrahlflächen", u"Fussboden - u. Deckenstrahlflächen", 3,
                               u"Anteil Flächenheizung in %"});
  eingabezeile(AnteilFeld(5),
               {u"txtLuftgeräte", u"Luftgeräte", 3, u"Eingabe Anteil der Luftgeräte in %"});

  raster->setRowMinimumHeight(zeile++, 8);
  const int gefaesszeile = zeile;
  // Unlimited length: the box only shows what the calculation wrote.
  txtGefaessgroesse_ = feldzeile(
      {u"txtGefässgrösse", u"Gefässinhalt errechnet", 0, u"zeigt errechnete Gefässgrösse an "});
  eingabezeile(Eingabefeld::KatalogGefaess,
               {u"txtKatalogGefäss", u"Gefässgrösse aus Katalog", 4, u"Eingabe Gefässgrösse"});

  cmdRechnen_ = new QPushButton(QStringLiteral("Rechnen"), panel);
  cmdRechnen_->setObjectName(QStringLiteral("cmdRechnen"));
  cmdNaechst_ = new QPushButton(QStringLiteral("Weiter"), panel);
  cmdNaechst_->setObjectName(QStringLiteral("cmdNaechst"));
  for (QPushButton* knopf : {cmdRechnen_, cmdNaechst_}) {
    knopf->setFont(knopfschrift);
    knopf->setAutoDefault(false);
    knopf->setMinimumWidth(96);
    // Swapping the two must not move the rows around them.
    QSizePolicy politik = knopf->sizePolicy();
    politik.setRetainSizeWhenHidden(true);
    knopf->setSizePolicy(politik);
  }
  raster->addWidget(cmdRechnen_, gefaesszeile, 2, 1, 3, Qt::AlignRight);
  raster->addWidget(cmdNaechst_, gefaesszeile + 1, 2, 1, 3, Qt::AlignRight);
  raster->setRowStretch(zeile, 1);

  QWidget* reihenfolge[] = {feld(Eingabefeld::Leistung),
                            feld(Eingabefeld::Hoehe),
                            feld(Eingabefeld::Abblasedruck),
                            feld(Eingabefeld::HoechstTemperatur),
                            feld(Eingabefeld::Vorlauf),
                            feld(Eingabefeld::Ruecklauf),
                            feld(Eingabefeld::Wasserinhalt),
                            feld(AnteilFeld(1)),
                            feld(AnteilFeld(2)),
                            feld(AnteilFeld(3)),
                            feld(AnteilFeld(4)),
                            feld(AnteilFeld(5)),
                            cmdRechnen_,
                            txtGefaessgroesse_,
                            feld(Eingabefeld::KatalogGefaess),
                            cmdNaechst_,
                            optFestBrennst_,
                            optIndirektBeheiz_,
                            optOffenBlatt1_};
  for (std::size_t i = 1; i < std::size(reihenfolge); ++i) {
    setTabOrder(reihenfolge[i - 1], reihenfolge[i]);
  }

  QPalette weiss = feld(Eingabefeld::Leistung)->palette();
  weiss.setColor(QPalette::Base, Qt::white);
  feld(Eingabefeld::Leistung)->setPalette(weiss);

  connect(optOffenBlatt1_, &QRadioButton::toggled, this, [this](bool an) {
    if (an) optOffenBlatt1_Click();
  });
  connect(optFestBrennst_, &QRadioButton::toggled, this, [this](bool an) {
    if (an) optFestBrennst_Click();
  });
  connect(optIndirektBeheiz_, &QRadioButton::toggled, this, [this](bool an) {
    if (an) optIndirektBeheiz_Click();
  });
  connect(cmdRechnen_, &QPushButton::clicked, this, &frmVarneko::cmdRechnen_Click);
  connect(cmdNaechst_, &QPushButton::clicked, this, &frmVarneko::cmdNaechst_Click);
}

void frmVarneko::Form_Load() {
  anlagenart_->setExclusive(false);
  for (QAbstractButton* knopf : anlagenart_->buttons()) knopf->setChecked(false);
  anlagenart_->setExclusive(true);
  cmdRechnen_->show();
  cmdNaechst_->hide();
}

void frmVarneko::showEvent(QShowEvent* ereignis) {
  QWidget::showEvent(ereignis);
  if (ersteAnzeige_ && !ereignis->spontaneous()) {
    ersteAnzeige_ = false;
    feld(Eingabefeld::Leistung)->setFocus();
  }
}

QLineEdit* frmVarneko::feld(Eingabefeld welches) const {
  return felder_[static_cast<std::size_t>(welches)];
}

QString frmVarneko::text(Eingabefeld welches) const { return feld(welches)->text(); }

QString frmVarneko::katalogGefaessText() const { return text(Eingabefeld::KatalogGefaess); }

QString frmVarneko::hoeheText() const { return text(Eingabefeld::Hoehe); }

void frmVarneko::zeigeRechnen(bool rechnen) {
  cmdRechnen_->setVisible(rechnen);
  cmdNaechst_->setVisible(!rechnen);
}

void frmVarneko::zeige(const Hinweis& hinweis) {
  anwendung_.dialoge().meldung(this, QString::fromStdString(hinweis.text),
                               QString::fromStdString(hinweis.titel), Symbol(hinweis.symbol));
}

void frmVarneko::eingabefehler() {
  zeige(Eingabemeldung::Eingabefehler());
  feld(Eingabefeld::Leistung)->setFocus();
}

void frmVarneko::optOffenBlatt1_Click() {
  anwendung_.daten().OffeneAnlage = "J";
  feld(Eingabefeld::Leistung)->setFocus();
  optFestBrennst_->setEnabled(false);
  optIndirektBeheiz_->setEnabled(false);
  zeige(Eingabemeldung::OffeneAnlage());
  feld(Eingabefeld::Abblasedruck)->setEnabled(false);
}

void frmVarneko::optFestBrennst_Click() {
  if (FestbrennstoffWarnung(text(Eingabefeld::Leistung).toStdString())) {
    zeige(Eingabemeldung::FesteBrennstoffe());
  }
  feld(Eingabefeld::Leistung)->setFocus();
  anwendung_.daten().FesteBrennstoffe = "J";
  optOffenBlatt1_->setEnabled(false);
  optIndirektBeheiz_->setEnabled(false);
}

void frmVarneko::optIndirektBeheiz_Click() {
  if (IndirektMoeglich(text(Eingabefeld::Leistung).toStdString())) {
    feld(Eingabefeld::Leistung)->setFocus();
    anwendung_.daten().IndirekteBeheizung = "J";
    optOffenBlatt1_->setEnabled(false);
    optFestBrennst_->setEnabled(false);
    return;
  }
  // The plant is then calculated as an ordinary closed plant, so the button must not pretend
  // otherwise; an exclusive group would refuse to clear its only selected button.
  anlagenart_->setExclusive(false);
  optIndirektBeheiz_->setChecked(false);
  anlagenart_->setExclusive(true);
}

void frmVarneko::cmdRechnen_Click() {
  try {
    rechne();
  } catch (...) {
    // A failure in the middle of a calculation must not take the engineer's inputs with it.
    try {
      eingabefehler();
    } catch (...) {
    }
  }
}

void frmVarneko::rechne() {
  Anlagendaten& daten = anwendung_.daten();
  const char dezimal = anwendung_.dezimal();
  Eingabetexte texte;
  for (int i = 0; i < kGepruefteFelder; ++i) {
    texte.text[static_cast<std::size_t>(i)] = text(static_cast<Eingabefeld>(i)).toStdString();
  }

  const Pruefergebnis pruefung = PruefeEingaben(daten, texte, dezimal);
  for (const Ersetzung& ersetzung : pruefung.ersetzt) {
    feld(ersetzung.feld)->setText(QString::fromStdString(ersetzung.text));
  }
  if (!pruefung.bestanden) {
    if (pruefung.meldung) zeige(*pruefung.meldung);
    feld(pruefung.fokus)->setFocus();
    return;
  }

  if (D4751::PruefeGeltungsbereich(daten)) zeige(Eingabemeldung::Geltungsbereich());
  const std::optional<std::string> groesse = RechneGefaess(daten, texte, dezimal);
  if (!groesse) {
    eingabefehler();
    return;
  }
  txtGefaessgroesse_->setText(QString::fromStdString(*groesse));
  feld(Eingabefeld::KatalogGefaess)->setFocus();
  zeigeRechnen(false);
}

void frmVarneko::cmdNaechst_Click() {
  try {
    HDAnsehen();
  } catch (...) {
    eingabefehler();
  }
}

void frmVarneko::HDAnsehen() {
  frmAnzeigeTafel& tafel = anwendung_.ladeErgebnis();
  tafel.setzeZurueckSichtbar(false);

  QLineEdit* katalog = feld(Eingabefeld::KatalogGefaess);
  const Ergebnisweg weg = BerechneErgebnisweg(
      anwendung_.daten(), katalogGefaessText().toStdString(), anwendung_.dezimal());
  switch (weg.stopp) {
    case Ergebnisweg::Stopp::KeineZahl:
      zeige(Eingabemeldung::Eingabefehler());
      katalog->setFocus();
      return;
    case Ergebnisweg::Stopp::GefaessZuKlein:
      zeige(Eingabemeldung::GefaessZuKlein());
      katalog->setFocus();
      return;
    case Ergebnisweg::Stopp::Keiner:
      break;
  }
  if (weg.gefaessWarnung) {
    zeige(Eingabemeldung::GefaessZuKlein());
    tafel.setzeZurueckSichtbar(true);
    katalog->setFocus();
  }
  AnSehen();
}

void frmVarneko::AnSehen() {
  anwendung_.zeigeErgebnis();
  anwendung_.ladeErgebnis().BerichtAnzeigen();
}

void frmVarneko::zurueckVomErgebnis() {
  // A high plant needs a higher set pressure and a new calculation rather than a larger vessel.
  if (anwendung_.daten().Hoehe > 15) {
    feld(Eingabefeld::Abblasedruck)->setFocus();
    zeigeRechnen(true);
  }
}
