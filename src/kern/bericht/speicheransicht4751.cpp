#include "kern/bericht/speicheransicht4751.h"

#include <iterator>

#include "kern/bericht/berichtsrumpf.h"
#include "kern/bericht/textziel.h"

void BerichtSchreiben(const Anlagendaten& daten, char dezimal, std::vector<std::string>& zeilen) {
  Textziel ziel(dezimal);
  Berichtsrumpf(ziel, daten, TextOptionen());
  std::vector<std::string> bericht = ziel.nimmZeilen();
  if (zeilen.empty()) {
    zeilen = std::move(bericht);
    return;
  }
  zeilen.insert(zeilen.end(), std::make_move_iterator(bericht.begin()),
                std::make_move_iterator(bericht.end()));
}
