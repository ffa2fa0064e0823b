#include "kern/bericht/textziel.h"

#include <utility>

#include "kern/bericht/spaltenregel.h"
#include "kern/zeichen.h"

namespace {

// Room for the report's lines: the body has 25 to 30 lines for one case, none wider than 80
// characters; two cases grow it once. Kept below a kilobyte, where the allocator would first
// tidy up its small free blocks.
constexpr std::size_t kZeilenVorab = 28;
constexpr std::size_t kBreiteVorab = 96;

}  // namespace

Textziel::Textziel(char dezimal) : Berichtsziel(dezimal) {
  fertig_.reserve(kZeilenVorab);
  zeile_.reserve(kBreiteVorab);
}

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
  fertig_.emplace_back(zeile_);
  zeile_.clear();
  spalte_ = 1;
}

std::vector<std::string> Textziel::zeilen() const {
  std::vector<std::string> alle = fertig_;
  if (!zeile_.empty()) alle.push_back(zeile_);
  return alle;
}

std::vector<std::string> Textziel::nimmZeilen() {
  if (!zeile_.empty()) zeilenende();
  std::vector<std::string> alle = std::move(fertig_);
  fertig_.clear();
  spalte_ = 1;
  return alle;
}
