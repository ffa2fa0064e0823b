#include "gui/schirme/titelbild.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace {

const QColor kTinte(32, 32, 32);
const QColor kHinweis(90, 90, 90);
const QColor kVorlauf(178, 34, 34);
const QColor kRuecklauf(31, 78, 154);

// Pipe runs.
constexpr qreal kVorlaufY = 110;
constexpr qreal kRuecklaufY = 300;
constexpr qreal kSteigX = 125;
constexpr qreal kMischerX = 370;
constexpr qreal kPumpeX = 430;
constexpr qreal kHeizkoerperX = 540;
constexpr qreal kGefaessX = 230;

// The picture is drawn in pixels of its own, so its lettering is sized in pixels too.
QFont Bildschrift(int pixel, bool fett = false) {
  QFont schrift(QStringLiteral("Arial"));
  schrift.setStyleHint(QFont::SansSerif);
  schrift.setPixelSize(pixel);
  schrift.setBold(fett);
  return schrift;
}

class Zeichner {
 public:
  explicit Zeichner(QPainter& p) : p_(p) {}

  void Stift(const QColor& farbe, qreal breite) {
    p_.setPen(QPen(farbe, breite, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  }

  void Linie(qreal x1, qreal y1, qreal x2, qreal y2) {
    p_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
  }

  void Text(const QRectF& ort, int ausrichtung, const QString& text, int pixel = 11,
            bool fett = false, const QColor& farbe = kTinte) {
    p_.setFont(Bildschrift(pixel, fett));
    p_.setPen(farbe);
    p_.drawText(ort, ausrichtung, text);
  }

  // A filled arrow head at (x, y) pointing along (dx, dy).
  void Pfeil(qreal x, qreal y, qreal dx, qreal dy, const QColor& farbe) {
    const qreal l = 7, b = 4;
    QPolygonF spitze;
    spitze << QPointF(x + dx * l / 2, y + dy * l / 2)
           << QPointF(x - dx * l / 2 - dy * b, y - dy * l / 2 + dx * b)
           << QPointF(x - dx * l / 2 + dy * b, y - dy * l / 2 - dx * b);
    p_.setPen(Qt::NoPen);
    p_.setBrush(farbe);
    p_.drawPolygon(spitze);
    p_.setBrush(Qt::NoBrush);
  }

  void Punkt(qreal x, qreal y, const QColor& farbe) {
    p_.setPen(Qt::NoPen);
    p_.setBrush(farbe);
    p_.drawEllipse(QPointF(x, y), 3, 3);
    p_.setBrush(Qt::NoBrush);
  }

  // A straight-through valve: two triangles meeting at (x, y), horizontal or vertical.
  void Ventil(qreal x, qreal y, bool waagrecht, qreal r = 8) {
    QPolygonF links, rechts;
    if (waagrecht) {
      links << QPointF(x - r, y - r * 0.7) << QPointF(x - r, y + r * 0.7) << QPointF(x, y);
      rechts << QPointF(x + r, y - r * 0.7) << QPointF(x + r, y + r * 0.7) << QPointF(x, y);
    } else {
      links << QPointF(x - r * 0.7, y - r) << QPointF(x + r * 0.7, y - r) << QPointF(x, y);
      rechts << QPointF(x - r * 0.7, y + r) << QPointF(x + r * 0.7, y + r) << QPointF(x, y);
    }
    p_.setBrush(Qt::white);
    Stift(kTinte, 1.3);
    p_.drawPolygon(links);
    p_.drawPolygon(rechts);
    p_.setBrush(Qt::NoBrush);
  }

  // A round instrument on a short stem above or below a pipe.
  void Instrument(qreal x, qreal rohrY, qreal stiel, const QString& zeichen) {
    const qreal r = 9;
    const qreal mitte = rohrY + stiel + (stiel < 0 ? -r : r);
    Stift(kTinte, 1.3);
    Linie(x, rohrY, x, rohrY + stiel);
    p_.setBrush(Qt::white);
    p_.drawEllipse(QPointF(x, mitte), r, r);
    p_.setBrush(Qt::NoBrush);
    Text(QRectF(x - r, mitte - r, 2 * r, 2 * r), Qt::AlignCenter, zeichen, 9, true);
  }

  // A pressure switch: a box on a stem above the flow pipe.
  void Druckschalter(qreal x, const QString& zeichen) {
    Stift(kTinte, 1.3);
    Linie(x, kVorlaufY, x, kVorlaufY - 14);
    const QRectF kasten(x - 16, kVorlaufY - 32, 32, 18);
    p_.setBrush(Qt::white);
    p_.drawRect(kasten);
    p_.setBrush(Qt::NoBrush);
    Text(kasten, Qt::AlignCenter, zeichen, 9, true);
  }

  QPainter& maler() { return p_; }

 private:
  QPainter& p_;
};

void Rahmen(Zeichner& z) {
  QPainter& p = z.maler();
  p.fillRect(QRectF(0, 0, kTitelbildBreite, kTitelbildHoehe), Qt::white);
  z.Stift(kTinte, 1);
  p.drawRect(QRectF(0.5, 0.5, kTitelbildBreite - 1, kTitelbildHoehe - 1));
  z.Text(QRectF(0, 8, kTitelbildBreite, 22), Qt::AlignCenter,
         QStringLiteral("Sicherheitseinrichtungen nach Din 4751 Blatt 1 u. 2"), 16, true);
  z.Stift(kHinweis, 0.8);
  z.Linie(16, 34, kTitelbildBreite - 16, 34);
}

void Kessel(Zeichner& z) {
  QPainter& p = z.maler();
  const QRectF kessel(50, 190, 100, 140);
  z.Stift(kTinte, 1.8);
  p.setBrush(QColor(246, 246, 246));
  p.drawRoundedRect(kessel, 4, 4);
  p.setBrush(Qt::NoBrush);
  z.Text(QRectF(50, 205, 100, 16), Qt::AlignCenter, QStringLiteral("Kessel"), 12, true);
  z.Text(QRectF(50, 222, 100, 14), Qt::AlignCenter, QStringLiteral("Wärmeerzeuger"), 10, false,
         kHinweis);

  // Burner flame.
  QPainterPath flamme;
  flamme.moveTo(100, 318);
  flamme.cubicTo(84, 312, 86, 292, 96, 276);
  flamme.cubicTo(96, 288, 102, 290, 103, 282);
  flamme.cubicTo(106, 292, 116, 300, 112, 312);
  flamme.cubicTo(110, 316, 106, 318, 100, 318);
  p.setPen(QPen(QColor(200, 90, 20), 1.2));
  p.setBrush(QColor(255, 190, 80));
  p.drawPath(flamme);
  p.setBrush(Qt::NoBrush);
  z.Stift(kTinte, 1.3);
  z.Linie(80, 321, 120, 321);
  z.Text(QRectF(50, 252, 100, 14), Qt::AlignCenter, QStringLiteral("Brenner"), 9, false, kHinweis);

  // Fill-and-drain cock under the boiler.
  z.Stift(kTinte, 1.8);
  z.Linie(70, 330, 70, 340);
  z.Ventil(70, 348, false, 7);
  z.Stift(kTinte, 1.8);
  z.Linie(70, 355, 70, 366);
  p.setBrush(kTinte);
  p.drawRect(QRectF(66, 366, 8, 4));
  p.setBrush(Qt::NoBrush);
  z.Text(QRectF(82, 338, 80, 14), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("KFE-Hahn"), 11,
         true);
  z.Text(QRectF(82, 352, 80, 26), Qt::AlignLeft | Qt::AlignTop,
         QStringLiteral("Füllen und\nEntleeren"), 9, false, kHinweis);
}

void Rohre(Zeichner& z) {
  // Flow: riser from the boiler, along the top to the heating surface.
  z.Stift(kVorlauf, 3);
  z.Linie(kSteigX, 190, kSteigX, kVorlaufY);
  z.Linie(kSteigX, kVorlaufY, kHeizkoerperX, kVorlaufY);
  z.Linie(kHeizkoerperX, kVorlaufY, kHeizkoerperX, 150);
  // Up to the safety valve.
  z.Linie(kSteigX, kVorlaufY, kSteigX, 84);
  // Return: from the heating surface back into the boiler.
  z.Stift(kRuecklauf, 3);
  z.Linie(kHeizkoerperX, 250, kHeizkoerperX, kRuecklaufY);
  z.Linie(kHeizkoerperX, kRuecklaufY, 150, kRuecklaufY);
  // Bypass of the mixing valve and the line to the expansion vessel.
  z.Linie(kMischerX, kVorlaufY + 8, kMischerX, kRuecklaufY);
  z.Linie(kGefaessX, kRuecklaufY, kGefaessX, 255);

  z.Punkt(kSteigX, kVorlaufY, kVorlauf);
  z.Punkt(kMischerX, kRuecklaufY, kRuecklauf);
  z.Punkt(kGefaessX, kRuecklaufY, kRuecklauf);

  z.Pfeil(kSteigX, 172, 0, -1, kVorlauf);
  z.Pfeil(205, kVorlaufY, 1, 0, kVorlauf);
  z.Pfeil(490, kVorlaufY, 1, 0, kVorlauf);
  z.Pfeil(470, kRuecklaufY, -1, 0, kRuecklauf);
  z.Pfeil(300, kRuecklaufY, -1, 0, kRuecklauf);
  z.Pfeil(kMischerX, 200, 0, -1, kRuecklauf);

  z.Text(QRectF(160, kVorlaufY + 4, 70, 14), Qt::AlignLeft | Qt::AlignVCenter,
         QStringLiteral("Vorlauf"), 11, true, kVorlauf);
  z.Text(QRectF(160, kRuecklaufY + 4, 70, 14), Qt::AlignLeft | Qt::AlignVCenter,
         QStringLiteral("Rücklauf"), 11, true, kRuecklauf);
}

void Sicherheitsventil(Zeichner& z) {
  QPainter& p = z.maler();
  const qreal x = kSteigX, y = 72;
  // Angle valve: inlet from below, outlet to the left, spring loaded.
  QPolygonF unten, seite;
  unten << QPointF(x - 6, y + 12) << QPointF(x + 6, y + 12) << QPointF(x, y);
  seite << QPointF(x - 12, y - 6) << QPointF(x - 12, y + 6) << QPointF(x, y);
  p.setBrush(Qt::white);
  z.Stift(kTinte, 1.3);
  p.drawPolygon(unten);
  p.drawPolygon(seite);
  p.setBrush(Qt::NoBrush);
  QPainterPath feder;
  feder.moveTo(x, y);
  feder.lineTo(x, y - 4);
  for (int i = 0; i < 4; ++i) {
    feder.lineTo(x + (i % 2 == 0 ? 5 : -5), y - 6 - i * 4);
  }
  feder.lineTo(x, y - 22);
  p.drawPath(feder);
  // Blow-off line into a funnel.
  z.Stift(kVorlauf, 2);
  z.Linie(x - 12, y, x - 30, y);
  z.Linie(x - 30, y, x - 30, y + 10);
  z.Stift(kTinte, 1.2);
  z.Linie(x - 38, y + 12, x - 30, y + 22);
  z.Linie(x - 22, y + 12, x - 30, y + 22);
  z.Text(QRectF(8, 44, 100, 14), Qt::AlignRight | Qt::AlignVCenter,
         QStringLiteral("Sicherheitsventil"), 11, true);
  z.Text(QRectF(2, y + 10, 82, 14), Qt::AlignRight | Qt::AlignVCenter,
         QStringLiteral("Abblasetrichter"), 9, false, kHinweis);
}

void Wassermangelsicherung(Zeichner& z) {
  QPainter& p = z.maler();
  const qreal y = 150;
  z.Stift(kTinte, 1.3);
  z.Linie(kSteigX, y, 106, y);
  const QRectF kasten(78, y - 9, 28, 18);
  p.setBrush(Qt::white);
  p.drawRect(kasten);
  p.setBrush(Qt::NoBrush);
  z.Text(kasten, Qt::AlignCenter, QStringLiteral("WMS"), 9, true);
  z.Text(QRectF(2, y - 16, 72, 32), Qt::AlignRight | Qt::AlignVCenter,
         QStringLiteral("Wassermangel-\nsicherung"), 10);
  z.Punkt(kSteigX, y, kVorlauf);
}

void Vorlaufarmaturen(Zeichner& z) {
  z.Instrument(180, kVorlaufY, -12, QStringLiteral("T"));
  z.Text(QRectF(145, 50, 70, 30), Qt::AlignCenter, QStringLiteral("Thermo-\nmeter"), 10);

  z.Druckschalter(245, QStringLiteral("p max"));
  z.Druckschalter(305, QStringLiteral("p min"));
  z.Text(QRectF(200, 44, 150, 30), Qt::AlignCenter,
         QStringLiteral("Maximal- und Minimal-\nDruckbegrenzer"), 10);

  // Three-way mixing valve with its motor.
  QPainter& p = z.maler();
  z.Ventil(kMischerX, kVorlaufY, true, 9);
  QPolygonF unten;
  unten << QPointF(kMischerX - 6.3, kVorlaufY + 9) << QPointF(kMischerX + 6.3, kVorlaufY + 9)
        << QPointF(kMischerX, kVorlaufY);
  p.setBrush(Qt::white);
  p.drawPolygon(unten);
  z.Linie(kMischerX, kVorlaufY, kMischerX, kVorlaufY - 12);
  const QRectF motor(kMischerX - 8, kVorlaufY - 28, 16, 16);
  p.drawEllipse(motor);
  p.setBrush(Qt::NoBrush);
  z.Text(motor, Qt::AlignCenter, QStringLiteral("M"), 9, true);
  z.Text(QRectF(kMischerX - 40, 62, 80, 14), Qt::AlignCenter, QStringLiteral("Mischventil"), 10);

  // Circulating pump.
  const qreal r = 11;
  z.Stift(kTinte, 1.4);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(kPumpeX, kVorlaufY), r, r);
  QPolygonF dreieck;
  dreieck << QPointF(kPumpeX - 5, kVorlaufY - 8) << QPointF(kPumpeX - 5, kVorlaufY + 8)
          << QPointF(kPumpeX + r, kVorlaufY);
  p.setBrush(Qt::NoBrush);
  p.drawPolygon(dreieck);
  z.Text(QRectF(kPumpeX - 36, 78, 72, 14), Qt::AlignCenter, QStringLiteral("Umwälzpumpe"), 10);
}

void Heizflaeche(Zeichner& z) {
  QPainter& p = z.maler();
  const QRectF koerper(482, 150, 66, 100);
  z.Stift(kTinte, 1.6);
  p.setBrush(QColor(246, 246, 246));
  p.drawRect(koerper);
  p.setBrush(Qt::NoBrush);
  z.Stift(kHinweis, 1);
  for (qreal x = koerper.left() + 8; x < koerper.right() - 4; x += 8) {
    z.Linie(x, koerper.top() + 6, x, koerper.bottom() - 6);
  }
  z.Text(QRectF(470, 256, 68, 14), Qt::AlignCenter, QStringLiteral("Heizkörper"), 10);
}

void Ruecklaufarmaturen(Zeichner& z) {
  z.Instrument(450, kRuecklaufY, -12, QStringLiteral("T"));
  z.Text(QRectF(415, 242, 70, 30), Qt::AlignCenter, QStringLiteral("Thermo-\nmeter"), 10);
}

void Ausdehnungsgefaess(Zeichner& z) {
  QPainter& p = z.maler();
  // Secured shut-off valve: the cap keeps it from being closed by accident.
  z.Ventil(kGefaessX, 276, false, 8);
  p.setBrush(kTinte);
  p.drawRect(QRectF(kGefaessX + 6, 272, 8, 8));
  p.setBrush(Qt::NoBrush);
  z.Text(QRectF(kGefaessX + 18, 264, 120, 26), Qt::AlignLeft | Qt::AlignVCenter,
         QStringLiteral("gesicherte Absperrung\n(Kappenventil)"), 9, false, kHinweis);

  const QRectF gefaess(kGefaessX - 26, 160, 52, 95);
  z.Stift(kTinte, 1.8);
  p.setBrush(Qt::white);
  p.drawRoundedRect(gefaess, 24, 20);
  p.setBrush(Qt::NoBrush);
  // Diaphragm between gas cushion and water.
  QPainterPath membran;
  membran.moveTo(gefaess.left(), 205);
  membran.cubicTo(gefaess.left() + 16, 216, gefaess.right() - 16, 196, gefaess.right(), 207);
  z.Stift(kTinte, 1.3);
  p.drawPath(membran);
  z.Text(QRectF(gefaess.left(), 172, gefaess.width(), 14), Qt::AlignCenter, QStringLiteral("N₂"),
         10, false, kHinweis);
  z.Text(QRectF(gefaess.left(), 222, gefaess.width(), 14), Qt::AlignCenter, QStringLiteral("H₂O"),
         10, false, kHinweis);
  z.Text(QRectF(kGefaessX + 32, 180, 110, 40), Qt::AlignLeft | Qt::AlignVCenter,
         QStringLiteral("Membran-\nAusdehnungs-\ngefäß (MAG)"), 10);
}

// The title page lays its formulas over the foot of the picture, from about x 150 to 480 below
// y 356; the drawing keeps that strip free and puts only this small title block beside it.
void Schriftfeld(Zeichner& z) {
  QPainter& p = z.maler();
  const QRectF feld(486, 362, 90, 38);
  z.Stift(kHinweis, 0.8);
  p.drawRect(feld);
  z.Text(feld.adjusted(0, 2, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
         QStringLiteral("Anlagenschema"), 10, true);
  z.Text(feld.adjusted(0, 0, 0, -3), Qt::AlignHCenter | Qt::AlignBottom,
         QStringLiteral("Warmwasser bis\n120 °C"), 9, false, kHinweis);
}

}  // namespace

QImage Titelbild(qreal pixelfaktor) {
  if (pixelfaktor < 1.0) pixelfaktor = 1.0;
  // The picture covers itself with white first, so it needs no alpha channel; an opaque image
  // becomes the title page's pixmap as it is, without a converted copy.
  QImage bild(qRound(kTitelbildBreite * pixelfaktor), qRound(kTitelbildHoehe * pixelfaktor),
              QImage::Format_RGB32);
  bild.setDevicePixelRatio(pixelfaktor);
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  Zeichner z(p);
  Rahmen(z);
  Rohre(z);
  Kessel(z);
  Sicherheitsventil(z);
  Wassermangelsicherung(z);
  Vorlaufarmaturen(z);
  Heizflaeche(z);
  Ruecklaufarmaturen(z);
  Ausdehnungsgefaess(z);
  Schriftfeld(z);
  return bild;
}
