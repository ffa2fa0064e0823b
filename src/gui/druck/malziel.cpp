#include "gui/druck/malziel.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPaintDevice>
#include <algorithm>

namespace {

// Sums of glyph advances and multiples of the column width may differ in the last bits; a
// position this close to a column draws the same as one exactly on it.
constexpr double kSpaltenToleranz = 0.5;

}  // namespace

Malziel::Malziel(QPaintDevice& geraet, const QFont& schrift, char dezimal)
    : Berichtsziel(dezimal), geraet_(geraet), schrift_(schrift) {}

Malziel::~Malziel() {
  if (maler_.isActive()) maler_.end();
}

void Malziel::beginne() {
  if (maler_.isActive() || gescheitert_) return;
  if (!maler_.begin(&geraet_)) {
    gescheitert_ = true;
    return;
  }
  maler_.setFont(schrift_);
  maler_.setPen(farbe_);
}

double Malziel::spaltenbreite() const {
  return QFontMetricsF(schrift_, &geraet_).averageCharWidth();
}

double Malziel::zeilenhoehe() const { return QFontMetricsF(schrift_, &geraet_).lineSpacing(); }

double Malziel::spaltenLinks(int n) const { return std::max(n - 1, 0) * spaltenbreite(); }

void Malziel::spalte(int n) {
  beginne();
  const double ziel = spaltenLinks(n);
  if (x_ > ziel + kSpaltenToleranz) zeilenende();
  x_ = std::max(x_, ziel);
  const qsizetype blanks = std::max(n - 1, 0);
  if (zeile_.size() < blanks) zeile_ = zeile_.leftJustified(blanks, QLatin1Char(' '));
  zeileBegonnen_ = true;
  spaltenX_ = ziel;
  spaltenBlanks_ = blanks;
}

// Only a line that holds text needs room; empty lines at the foot of a page are not carried over.
// A line or picture that is the first of its page stays there even when it is higher than the
// page.
void Malziel::seiteWennVoll(double hoehe) {
  if (!maler_.isActive() || y_ <= 0) return;
  auto* papier = dynamic_cast<QPagedPaintDevice*>(&geraet_);
  if (!papier || y_ + hoehe <= geraet_.height()) return;
  papier->newPage();
  y_ = 0;
  ++seite_;
}

void Malziel::male(const QPointF& links, const QString& stueck) {
  if (!maler_.isActive()) return;
  maler_.drawText(links + QPointF(0, QFontMetricsF(schrift_, &geraet_).ascent()), stueck);
}

void Malziel::schreibe(const QString& stueck) {
  male(QPointF(x_, y_), stueck);
  x_ += QFontMetricsF(schrift_, &geraet_).horizontalAdvance(stueck);
  zeile_ += stueck;
  zeileBegonnen_ = true;
}

qsizetype Malziel::passendeLaenge(const QString& text, qsizetype anfang) const {
  const QFontMetricsF metrik(schrift_, &geraet_);
  const double platz = geraet_.width() - x_;
  const qsizetype rest = text.size() - anfang;
  // Only a piece of the text that may fill the line is measured, twice what the average width
  // lets in, more while all of it fits. Measured whole for every line, a long text would take
  // time growing with the square of its length, and past some hundred thousand characters Qt's
  // fixed-point widths overflow and the whole text seems to fit.
  const double breite = std::max(metrik.averageCharWidth(), 1.0);
  qsizetype fenster =
      std::min(rest, std::max<qsizetype>(16, static_cast<qsizetype>(platz / breite) * 2 + 16));
  QString stueck = text.mid(anfang, fenster);
  while (fenster < rest && metrik.horizontalAdvance(stueck) <= platz) {
    fenster = std::min(rest, fenster * 2);
    stueck = text.mid(anfang, fenster);
  }
  if (metrik.horizontalAdvance(stueck) <= platz) return stueck.size();
  // The longest start of the piece that fits; widths grow with the length.
  qsizetype unten = 0;
  qsizetype oben = stueck.size();
  while (unten < oben) {
    const qsizetype mitte = (unten + oben + 1) / 2;
    if (metrik.horizontalAdvance(stueck.left(mitte)) <= platz) {
      unten = mitte;
    } else {
      oben = mitte - 1;
    }
  }
  if (stueck.at(unten) == QLatin1Char(' ')) return unten;
  // Within the word that does not fit: the line ends after the word before it, if there is one.
  const qsizetype blank = stueck.lastIndexOf(QLatin1Char(' '), unten - 1);
  return blank > 0 ? blank : unten;
}

void Malziel::text(std::string_view utf8) {
  beginne();
  seiteWennVoll(zeilenhoehe());
  const QString ganz = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  qsizetype anfang = 0;
  while (umbrechen_) {
    qsizetype laenge = passendeLaenge(ganz, anfang);
    if (laenge == ganz.size() - anfang) break;
    // Nothing fits at the very start of a continued line: the column lies beyond the edge, so
    // the text goes on from the left edge, and a character wider than the page still comes once.
    if (laenge == 0 && x_ <= spaltenX_ && x_ > 0) {
      spaltenX_ = 0;
      spaltenBlanks_ = 0;
    } else if (laenge == 0 && x_ == 0) {
      laenge = 1;
    }
    schreibe(ganz.mid(anfang, laenge));
    anfang += laenge;
    while (anfang < ganz.size() && ganz.at(anfang) == QLatin1Char(' ')) ++anfang;
    // Blanks past the edge would show nothing.
    if (anfang == ganz.size()) return;
    const double spaltenX = spaltenX_;
    const qsizetype spaltenBlanks = spaltenBlanks_;
    zeilenende();
    seiteWennVoll(zeilenhoehe());
    x_ = spaltenX;
    spaltenX_ = spaltenX;
    spaltenBlanks_ = spaltenBlanks;
    zeile_ = QString(spaltenBlanks, QLatin1Char(' '));
  }
  schreibe(anfang == 0 ? ganz : ganz.mid(anfang));
}

void Malziel::zeilenende() {
  beginne();
  fertigeZeilen_.append(zeile_);
  zeile_.clear();
  zeileBegonnen_ = false;
  x_ = 0;
  y_ += zeilenhoehe();
  spaltenX_ = 0;
  spaltenBlanks_ = 0;
}

void Malziel::bild(double hoehe, const std::function<void(QPainter&, const QRectF&)>& zeichne) {
  beginne();
  if (zeileBegonnen_ || x_ > 0) zeilenende();
  seiteWennVoll(hoehe);
  if (maler_.isActive()) {
    maler_.save();
    zeichne(maler_, QRectF(0, y_, geraet_.width(), hoehe));
    maler_.restore();
  }
  y_ += hoehe;
}

void Malziel::setzeSchrift(const QFont& schrift) {
  schrift_ = schrift;
  if (maler_.isActive()) maler_.setFont(schrift_);
}

void Malziel::setzeFarbe(const QColor& farbe) {
  farbe_ = farbe;
  if (maler_.isActive()) maler_.setPen(farbe_);
}

bool Malziel::beende() {
  bool gelungen = !gescheitert_;
  if (maler_.isActive() && !maler_.end()) gelungen = false;
  if (zeileBegonnen_) {
    fertigeZeilen_.append(zeile_);
    zeile_.clear();
    zeileBegonnen_ = false;
  }
  gescheitert_ = false;
  x_ = 0;
  y_ = 0;
  seite_ = 1;
  spaltenX_ = 0;
  spaltenBlanks_ = 0;
  return gelungen;
}

QStringList Malziel::zeilen() const {
  QStringList alle = fertigeZeilen_;
  if (zeileBegonnen_) alle.append(zeile_);
  return alle;
}
