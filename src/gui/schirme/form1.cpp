#include "gui/schirme/form1.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QtMath>

#include "gui/basis/oberflaeche.h"
#include "gui/basis/tastatur.h"
#include "gui/schirme/titelbild.h"

namespace {

struct Labelbeschreibung {
  const char* name;
  const char* text;
  const char* schrift;
  qreal punkte;
  quint32 farbe;   // 0: the usual text colour of labels, not the page's own
  bool zentriert;  // otherwise left-aligned
  int links, oben, breite, hoehe;
};

constexpr Labelbeschreibung kKopf[] = {
    {"Label1", "ormeka -", "Times New Roman", 17.25, 0x00008000u, true, 4920, 240, 1215, 375},
    {"Label6", "p", "Times New Roman", 15.75, 0x00008000u, true, 6120, 240, 375, 375},
    {"Label2", "Vad adideri Deviri", "Times New Roman", 13.5, 0x000040C0u, true, 3480, 720, 4575,
     375},
};

// The formulas lie over the foot of the picture, so they are made after it.
constexpr Labelbeschreibung kFormeln[] = {
    {"Label3", "qNeu  =  f", "Times New Roman", 19.5, 0, true, 3600, 6720, 2175, 615},
    {"Label5", "x", "Arial", 19.5, 0, true, 5760, 6720, 495, 615},
    {"Label4", "  qRaum", "Times New Roman", 19.5, 0, false, 6240, 6720, 2055, 615},
    {"Label7", "Pbetr = (Pa+1)  x  GG / (GG-VA)", "MS Sans Serif", 18, 0, true, 2520, 7560, 6135,
     495},
};

void Beschrifte(QWidget* eltern, const Labelbeschreibung& b) {
  auto* label = new QLabel(QString::fromUtf8(b.text), eltern);
  label->setObjectName(QLatin1String(b.name));
  label->setFont(Schrift(QLatin1String(b.schrift), b.punkte, true));
  // Captions stand at the top of their label and wrap at blanks when they are wider than it.
  label->setAlignment((b.zentriert ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
  label->setWordWrap(true);
  QPalette farben = label->palette();
  farben.setColor(QPalette::WindowText, b.farbe != 0
                                            ? BgrFarbe(b.farbe)
                                            : QApplication::palette().color(QPalette::WindowText));
  label->setPalette(farben);
  QRect ort = TwipsRechteck(b.links, b.oben, b.breite, b.hoehe);
  // A caption wider than its label would wrap out of it or be cut: "ormeka -" is, in the faces
  // that stand in for Times New Roman. The label grows to the left, as its right edge meets the
  // label beside it.
  const int breite = qCeil(QFontMetricsF(label->font()).horizontalAdvance(label->text()));
  if (breite > ort.width()) ort.setLeft(ort.right() + 1 - breite);
  label->setGeometry(ort);
}

}  // namespace

Form1::Form1(QWidget* eltern) : QWidget(eltern) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Varneko"));
  resize(Twips(10050), Twips(9285));
  QPalette farben = palette();
  farben.setColor(QPalette::Window, Hintergrundfarbe());
  farben.setColor(QPalette::WindowText, BgrFarbe(0x00C000C0u));
  setPalette(farben);
  setAutoFillBackground(true);

  // Maximised on a large screen, the page stays together in the middle.
  QWidget* entwurf = Entwurfsflaeche(*this, QSize(Twips(10050), Twips(9285)));
  Image1_ = new QLabel(entwurf);
  Image1_->setObjectName(QStringLiteral("Image1"));
  Image1_->setGeometry(TwipsRechteck(1200, 1305, 8760, 6090));
  Image1_->setPixmap(QPixmap::fromImage(Titelbild(devicePixelRatioF())));
  // A picture says nothing to a screen reader unless it is told what it shows.
  Image1_->setAccessibleName(QStringLiteral("Titelbild"));
  Image1_->setAccessibleDescription(
      QStringLiteral("Schema einer Warmwasserheizung mit ihren Sicherheitseinrichtungen nach "
                     "DIN 4751 Blatt 1 und 2: Kessel mit Wassermangelsicherung, "
                     "Sicherheitsventil, Druckbegrenzer, Pumpe, Mischventil, Thermometer in "
                     "Vor- und Rücklauf, Ausdehnungsgefäß hinter gesicherter Absperrung, "
                     "Füll- und Entleerungshahn"));

  for (const Labelbeschreibung& b : kKopf) Beschrifte(entwurf, b);
  for (const Labelbeschreibung& b : kFormeln) Beschrifte(entwurf, b);

  Lesen_ = new QPushButton(QStringLiteral("Lesen"), entwurf);
  Lesen_->setObjectName(QStringLiteral("Lesen"));
  Lesen_->setFont(Schrift(QStringLiteral("Arial"), 9, true));
  Lesen_->setGeometry(TwipsRechteck(7800, 8400, 1350, 360));
  Lesen_->hide();
  connect(Lesen_, &QPushButton::clicked, this, &Form1::Lesen_Click);

  Timer1_ = new QTimer(this);
  Timer1_->setObjectName(QStringLiteral("Timer1"));
  Timer1_->setInterval(300);
  connect(Timer1_, &QTimer::timeout, this, &Form1::Timer1_Timer);
  Timer2_ = new QTimer(this);
  Timer2_->setObjectName(QStringLiteral("Timer2"));
  Timer2_->setInterval(2200);
  connect(Timer2_, &QTimer::timeout, this, &Form1::Timer2_Timer);
  Timer1_->start();
  Tastaturregeln(*this);
}

void Form1::Titelblatt() { emit projektblattGewuenscht(); }

bool Form1::event(QEvent* ereignis) {
  // The picture is made for the pixel ratio of the screen it stands on, so that it stays sharp.
  if (PixelverhaeltnisVielleichtNeu(*ereignis) &&
      Image1_->pixmap().devicePixelRatio() != devicePixelRatioF()) {
    Image1_->setPixmap(QPixmap::fromImage(Titelbild(devicePixelRatioF())));
  }
  return QWidget::event(ereignis);
}

void Form1::Timer1_Timer() {
  Timer1_->stop();
  Lesen_->show();
  Timer2_->start();
}

void Form1::Timer2_Timer() {
  Timer2_->stop();
  Titelblatt();
}

void Form1::Lesen_Click() {
  // The page is only deleted once control is back in the event loop; until then no tick may
  // lead to the project sheet after all.
  Timer1_->stop();
  Timer2_->stop();
  emit lesenGewuenscht();
}
