// The painter sink: draws the report on any paint device, the result page's image as well as the
// printer's paper. A column is the average character width of the current font, so the same sink
// serves a proportional header and the fixed-pitch body; pictures go between the lines. On paper,
// a line that would reach past the bottom of the page starts a new page; an image has one page
// and cuts off what is below it. Asked to, the sink keeps every character inside the device's
// width: a text that would pass the right edge continues on the next line at the column it was
// written to.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <functional>
#include <string_view>

#include "kern/bericht/berichtsziel.h"

class QPaintDevice;

class Malziel : public Berichtsziel {
 public:
  // Output starts at the device's top-left corner in the given font, in black.
  Malziel(QPaintDevice& geraet, const QFont& schrift, char dezimal);
  ~Malziel() override;

  Malziel(const Malziel&) = delete;
  Malziel& operator=(const Malziel&) = delete;

  void spalte(int n) override;
  void text(std::string_view utf8) override;
  void zeilenende() override;

  // Columns and line spacing follow the new font from the next output on; the position stays.
  void setzeSchrift(const QFont& schrift);
  const QFont& schrift() const { return schrift_; }
  void setzeFarbe(const QColor& farbe);
  // Whether texts that would pass the right edge continue on the next line; off at first. A text
  // breaks after its last word that fits, or within a word that alone is too wide; the blanks at
  // the break are left out.
  void setzeUmbruch(bool umbrechen) { umbrechen_ = umbrechen; }

  // A picture `hoehe` device pixels high and as wide as the device, drawn by `zeichne` into the
  // rectangle it is given, at the start of the next line; output goes on below it. On paper a
  // picture that does not fit below the current line starts a new page. The sink's font and
  // colour are as before afterwards.
  void bild(double hoehe, const std::function<void(QPainter&, const QRectF&)>& zeichne);

  // Ends the drawing on the device; on a printer this sends the document. The next output begins
  // a new drawing at the top-left corner. False when the device refused the drawing or could not
  // finish it.
  bool beende();
  // True when the device refused to be drawn on (a printer that cannot be opened). Output is
  // then still recorded, only not drawn.
  bool gescheitert() const { return gescheitert_; }
  // Works out where the output would go without drawing it: no painter starts on the device, and
  // no page is ever full. For measuring what a page takes before drawing it.
  void nurMessen() { gescheitert_ = true; }

  // The left edge of the next character and the top of the current line, in device pixels, on
  // the page `seite()` (counted from 1) of the current drawing.
  QPointF position() const { return {x_, y_}; }
  int seite() const { return seite_; }
  // The device drawn on.
  const QPaintDevice& geraet() const { return geraet_; }
  // The width of one column and the height of one line in the current font, in device pixels.
  double spaltenbreite() const;
  double zeilenhoehe() const;

  // What was drawn, line by line, with the column moves written as blanks: for a fixed-pitch
  // font character for character what the text file holds. An open last line counts once it has
  // any output.
  QStringList zeilen() const;

 protected:
  // Draws one piece of a line with its left edge at `links` on the top of the current line.
  virtual void male(const QPointF& links, const QString& stueck);

 private:
  void beginne();
  // On paper, a new page when `hoehe` more would reach past the bottom of this one.
  void seiteWennVoll(double hoehe);
  double spaltenLinks(int n) const;
  // How many characters of `text` from `anfang` on fit between the current position and the
  // right edge, and where the piece that fits ends best.
  qsizetype passendeLaenge(const QString& text, qsizetype anfang) const;
  void schreibe(const QString& stueck);

  QPaintDevice& geraet_;
  QPainter maler_;
  QFont schrift_;
  QColor farbe_ = Qt::black;
  bool gescheitert_ = false;
  double x_ = 0;
  double y_ = 0;
  int seite_ = 1;
  QStringList fertigeZeilen_;
  QString zeile_;
  bool zeileBegonnen_ = false;
  bool umbrechen_ = false;
  // Where the last column move of the line went, which a continued text goes back to.
  double spaltenX_ = 0;
  qsizetype spaltenBlanks_ = 0;
};
