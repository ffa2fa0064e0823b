/*
 * Collects report text as finished lines plus one open line, counting the current column in
 * characters so that a column move pads with blanks or first starts a new line.
 */
#include "report/textziel.h"

#include <utility>

#include "report/spaltenregel.h"

void Textziel::spalte(int n) {
  Spaltenschritt schritt = SpaltenSchritt(spalte_, n);
  if (schritt.zeilenende) zeilenende();
  zeile_.append(static_cast<std::size_t>(schritt.blanks), ' ');
  spalte_ += schritt.blanks;
}

void Textziel::text(std::string_view utf8) {
  zeile_.append(utf8);
  spalte_ += static_cast<int>(Zeichenzahl(utf8));
}

void Textziel::zeilenende() {
  fertig_.push_back(std::move(zeile_));
  // A moved-from string has no guaranteed content, so it is cleared before the next line is built
  // in it.
  zeile_.clear();
  spalte_ = 1;
}

std::vector<std::string> Textziel::zeilen() const {
  std::vector<std::string> alle = fertig_;
  if (!zeile_.empty()) alle.push_back(zeile_);
  return alle;
}
