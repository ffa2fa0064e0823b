// A label of plain text that does not change once shown, shaped once. Qt's label shapes its text
// anew for each of its size hints, for each width a layout asks about and on every paint; for a
// window of a hundred texts that was most of its opening time. Here the shaped text is kept and
// only its lines are broken again for another width. Without wrapping, lines break only where
// the text has a line break; with it, also where the width ends, and the label asks for the
// sizes Qt's label asks for. Its text is set once, when it is made.
#pragma once

#include <QLabel>
#include <QSize>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QTextLayout;

class Festzeile : public QLabel {
 public:
  Festzeile(const QString& text, const QFont& schrift, bool umbrechen, QWidget* eltern);
  ~Festzeile() override;

  // Without wrapping the text's own size. Wrapped, the width Qt's label asks for: about 80
  // characters, half that where the text then takes fewer than four lines, a quarter where it
  // takes one.
  QSize sizeHint() const override;
  // Wrapped, the longest word on one line; else the whole text.
  QSize minimumSizeHint() const override;
  bool hasHeightForWidth() const override;
  int heightForWidth(int breite) const override;

 protected:
  void changeEvent(QEvent* ereignis) override;
  void paintEvent(QPaintEvent* ereignis) override;

 private:
  // What a width breaks the text into: the widest line's width and the lines' height.
  struct Bruch {
    qreal breiteste = 0;
    qreal hoehe = 0;
  };

  QTextLayout& satz() const;
  // The lines for `breite` pixels (negative: broken only at the text's own breaks), broken once
  // for every width a layout asks about.
  Bruch bruch(int breite) const;
  // Breaks the text's lines for `breite` pixels, as the paint draws them.
  Bruch setze(int breite) const;

  mutable std::unique_ptr<QTextLayout> satz_;
  // The width the shaped text's lines are broken for now.
  mutable int gesetztFuer_ = -2;
  mutable std::vector<std::pair<int, Bruch>> brueche_;
  mutable std::optional<QSize> hinweis_;
};
