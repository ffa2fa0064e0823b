// The report sink for plain text: collects the report as UTF-8 lines, column moves written as
// blanks. Trailing blanks stay in the lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kern/bericht/berichtsziel.h"

class Textziel : public Berichtsziel {
 public:
  explicit Textziel(char dezimal);

  void spalte(int n) override;
  void text(std::string_view utf8) override;
  void zeilenende() override;

  // The lines written so far; a started line without its end counts as a line of its own.
  std::vector<std::string> zeilen() const;
  // The same lines handed over; the sink is empty afterwards.
  std::vector<std::string> nimmZeilen();

 private:
  std::vector<std::string> fertig_;
  // The line being written. It keeps its room from line to line, and each finished line is
  // copied out at its own length: one allocation per line instead of one per growth step.
  std::string zeile_;
  int spalte_ = 1;
};
