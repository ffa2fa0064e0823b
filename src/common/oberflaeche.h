// Measures, fonts and colours the screens are laid out with. Positions are given in twips, 15 to a
// device-independent pixel, so the screens grow with the display's scaling; colours are given as
// &H00BBGGRR& values.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontInfo>
#include <QLabel>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QtGlobal>

constexpr int Twips(int twips) { return qRound(twips / 15.0); }

inline QRect TwipsRechteck(int links, int oben, int breite, int hoehe) {
  return QRect(Twips(links), Twips(oben), Twips(breite), Twips(hoehe));
}

inline QColor BgrFarbe(quint32 bbggrr) {
  return QColor(int(bbggrr & 0xFFu), int((bbggrr >> 8) & 0xFFu), int((bbggrr >> 16) & 0xFFu));
}

// The light cyan every screen stands on.
inline QColor Hintergrundfarbe() { return BgrFarbe(0x00FFFF80u); }

// Fills the widget's background with the colour, the screens' light cyan unless said otherwise.
inline void Hintergrund(QWidget& widget, const QColor& farbe = Hintergrundfarbe()) {
  QPalette farben = widget.palette();
  farben.setColor(QPalette::Window, farbe);
  widget.setPalette(farben);
  widget.setAutoFillBackground(true);
}

// Every screen font is made here, so all screens fall back alike on a machine without a face.
// The family keeps its own name and is tried first; the hint keeps the kind of face wherever
// neither it nor its fallback is there.
inline QFont Schrift(const QString& familie, qreal punkte, bool fett = false) {
  QFont schrift(familie);
  QStringList familien{familie};
  if (familie == QLatin1String("Courier New")) {
    schrift.setStyleHint(QFont::TypeWriter);
    schrift.setFixedPitch(true);
  } else if (familie == QLatin1String("Times New Roman")) {
    schrift.setStyleHint(QFont::Serif);
  } else {
    schrift.setStyleHint(QFont::SansSerif);
    // The old bitmap face has no metric twin; the general fallback face runs much wider and would
    // not fit the captions into their boxes, Arial comes closest. A fallback in the list must be
    // a face that is really there, not a name the font configuration maps to one. It is looked up
    // as Arial is used on the screens and at the size first asked for, so that the lookup loads
    // no face that no screen shows.
    if (familie == QLatin1String("MS Sans Serif")) {
      static const QString arial = [&] {
        QFont ersatz(QStringLiteral("Arial"));
        ersatz.setStyleHint(QFont::SansSerif);
        ersatz.setPointSizeF(punkte);
        ersatz.setBold(fett);
        return QFontInfo(ersatz).family();
      }();
      familien.append(arial);
    }
  }
  schrift.setFamilies(familien);
  schrift.setPointSizeF(punkte);
  schrift.setBold(fett);
  return schrift;
}

// A heading label of a page: centred at the top of its design box (a rectangle in pixels), bold
// Times New Roman in the given &H00BBGGRR& colour on the page's background.
inline QLabel* Kopfzeile(QWidget* eltern, const char* name, const QString& text, qreal punkte,
                         quint32 farbe, const QRect& ort) {
  auto* label = new QLabel(text, eltern);
  label->setObjectName(QLatin1String(name));
  label->setFont(Schrift(QStringLiteral("Times New Roman"), punkte, true));
  QPalette farben = label->palette();
  farben.setColor(QPalette::WindowText, BgrFarbe(farbe));
  label->setPalette(farben);
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  label->setWordWrap(true);
  label->setGeometry(ort);
  return label;
}
