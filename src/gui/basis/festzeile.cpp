#include "gui/basis/festzeile.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QtMath>
#include <algorithm>
#include <limits>

Festzeile::Festzeile(const QString& text, const QFont& schrift, bool umbrechen, QWidget* eltern)
    : QLabel(text, eltern) {
  setTextFormat(Qt::PlainText);
  setFont(schrift);
  setWordWrap(umbrechen);
}

Festzeile::~Festzeile() = default;

QSize Festzeile::sizeHint() const {
  if (hinweis_) return *hinweis_;
  const QMargins rand = contentsMargins();
  const int raender = rand.left() + rand.right();
  int breite = -1;
  if (wordWrap()) {
    const QFontMetrics masse(font());
    const int voll = std::min(masse.averageCharWidth() * 80, maximumWidth()) - raender;
    breite = voll;
    Bruch b = bruch(voll);
    if (qCeil(b.hoehe) < 4 * masse.lineSpacing() && b.breiteste > voll / 2) {
      breite = voll / 2;
      b = bruch(breite);
    }
    if (qCeil(b.hoehe) < 2 * masse.lineSpacing() && b.breiteste > voll / 4) breite = voll / 4;
  }
  const Bruch b = bruch(breite);
  hinweis_ = QSize(qCeil(b.breiteste) + raender, qCeil(b.hoehe) + rand.top() + rand.bottom());
  return *hinweis_;
}

QSize Festzeile::minimumSizeHint() const {
  if (!wordWrap()) return sizeHint();
  const QMargins rand = contentsMargins();
  return QSize(qCeil(bruch(0).breiteste) + rand.left() + rand.right(),
               qCeil(bruch(-1).hoehe) + rand.top() + rand.bottom());
}

bool Festzeile::hasHeightForWidth() const { return wordWrap(); }

int Festzeile::heightForWidth(int breite) const {
  const QMargins rand = contentsMargins();
  const Bruch b = bruch(wordWrap() ? std::max(0, breite - rand.left() - rand.right()) : -1);
  return qCeil(b.hoehe) + rand.top() + rand.bottom();
}

void Festzeile::changeEvent(QEvent* ereignis) {
  if (ereignis->type() == QEvent::FontChange) {
    satz_.reset();
    brueche_.clear();
    hinweis_.reset();
    updateGeometry();
  }
  QLabel::changeEvent(ereignis);
}

void Festzeile::paintEvent(QPaintEvent*) {
  const QRect feld = contentsRect();
  const int breite = wordWrap() ? feld.width() : -1;
  const Bruch b = bruch(breite);
  if (breite != gesetztFuer_) setze(breite);
  const QSize groesse(qCeil(b.breiteste), qCeil(b.hoehe));
  QPainter maler(this);
  maler.setPen(palette().color(foregroundRole()));
  satz().draw(&maler, QStyle::alignedRect(layoutDirection(), alignment(), groesse, feld).topLeft());
}

QTextLayout& Festzeile::satz() const {
  if (!satz_) {
    QString text = this->text();
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    satz_ = std::make_unique<QTextLayout>(text, font(), const_cast<Festzeile*>(this));
    satz_->setCacheEnabled(true);
    gesetztFuer_ = -2;
  }
  return *satz_;
}

Festzeile::Bruch Festzeile::bruch(int breite) const {
  for (const auto& [fuer, b] : brueche_) {
    if (fuer == breite) return b;
  }
  const Bruch b = setze(breite);
  brueche_.emplace_back(breite, b);
  return b;
}

Festzeile::Bruch Festzeile::setze(int breite) const {
  QTextLayout& zeilen = satz();
  QTextOption art;
  art.setWrapMode(breite < 0 ? QTextOption::NoWrap : QTextOption::WordWrap);
  zeilen.setTextOption(art);
  const QFontMetricsF masse(font());
  int anzahl = 0;
  Bruch b;
  zeilen.beginLayout();
  for (QTextLine zeile = zeilen.createLine(); zeile.isValid(); zeile = zeilen.createLine()) {
    // A line is laid out only once its width is set.
    if (breite >= 0) {
      zeile.setLineWidth(breite);
    } else {
      zeile.setNumColumns(std::numeric_limits<int>::max());
    }
    zeile.setPosition(QPointF(0, masse.lineSpacing() * anzahl));
    ++anzahl;
    b.breiteste = std::max(b.breiteste, zeile.naturalTextWidth());
  }
  zeilen.endLayout();
  // As Qt lays out a label's lines: each as high as the font, the font's leading between them.
  if (anzahl > 0) b.hoehe = masse.height() + (anzahl - 1) * masse.lineSpacing();
  gesetztFuer_ = breite;
  return b;
}
