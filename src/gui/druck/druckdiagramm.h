// The pressure diagram of the cross-check: a pressure axis with the levels of DIN EN 12828 in one
// column (static pressure, vapour pressure, pre-pressure, fill window, final pressure, set
// pressure) and DIN 4751's pre-pressure and operating pressure in a second one beside it, every
// level marked and labelled. Black on white with hatchings, so it reads on any printer; it draws
// on any paint device, scaled from the painter's font.
#pragma once

#include <QFontMetricsF>
#include <QList>
#include <QRectF>
#include <QString>

#include "kern/rechnung/gegenpruefung.h"

class QPainter;

// One labelled level.
struct Druckmarke {
  enum class Art {
    Statisch,      // pst, top of the static pressure
    Verdampfung,   // pD, the band from pst to pst + pD, labelled at its middle
    Vordruck,      // p0
    FuellMin,      // pa,min
    FuellMax,      // pa,max
    Enddruck,      // pe
    Abblasedruck,  // psv
    DinVordruck,   // DIN 4751's pre-pressure
    DinBetrieb,    // DIN 4751's operating pressure
  };
  Art art;
  double bar;    // the level; for the vapour band its middle
  QString text;  // "pe = 2,00 bar"
  int spalte;    // 0 DIN EN 12828, 1 DIN 4751
};

struct Druckdiagramm {
  Nachweis nachweis;
  char dezimal = ',';
  double skalenende = 0;  // bar at the top of the axis
  QList<Druckmarke> marken;
};

// The axis runs from 0 to the set pressure plus 0.5 bar, further only when the pre-pressure of
// either standard lies above that; levels above the axis are drawn at its top, their labels keep
// the true value.
Druckdiagramm ErstelleDruckdiagramm(const Nachweis& nachweis, char dezimal);

// Where everything goes inside `feld` with the font of `metrik`.
struct Diagrammlage {
  QRectF achse;      // the axis line's extent: x of the line, from 0 bar (bottom) to the top
  QRectF saeule[2];  // the columns of the two standards
  QList<QRectF> beschriftung;  // one per mark, in the order of the marks; none overlap
  QRectF legende;              // what the hatchings and lines mean, under the axis
  double skalenende = 0;

  // The height of a pressure on the axis, clamped to it.
  double hoehe(double bar) const;
};

Diagrammlage LegeDruckdiagrammAn(const Druckdiagramm& diagramm, const QRectF& feld,
                                 const QFontMetricsF& metrik);

// Draws the diagram into `feld` with the painter's font, pen black.
void ZeichneDruckdiagramm(QPainter& maler, const QRectF& feld, const Druckdiagramm& diagramm);

// What the diagram shows, one mark a line, for assistive technology.
QString DruckdiagrammText(const Druckdiagramm& diagramm);
