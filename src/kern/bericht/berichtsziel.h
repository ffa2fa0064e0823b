// The sink the report body is written into: the result page, the printer or the text part of a
// project file. A sink offers four print primitives; the body is built from nothing else.
#pragma once

#include <string_view>

#include "kern/zahlen.h"

class Berichtsziel {
 public:
  explicit Berichtsziel(char dezimal) : dezimal_(dezimal) {}
  virtual ~Berichtsziel() = default;

  // Moves to column n (counted from 1). A position already past n ends the line first and moves
  // to column n of the next one.
  virtual void spalte(int n) = 0;
  // Writes a UTF-8 text character for character.
  virtual void text(std::string_view utf8) = 0;
  // Ends the line; the next output starts at column 1. Without output before it, an empty line.
  virtual void zeilenende() = 0;

  // A value in the report's number form.
  void zahl(float wert) {
    Zahlpuffer puffer;
    text(ZahlBericht(wert, dezimal_, puffer));
  }

  char dezimal() const { return dezimal_; }

 private:
  char dezimal_;
};
