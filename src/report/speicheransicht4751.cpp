/*
 * Appends the report's text lines for a plant record, written with the given decimal separator,
 * after the lines the caller's list already holds.
 */
#include "report/speicheransicht4751.h"

#include "report/berichtsrumpf.h"
#include "report/textziel.h"

void BerichtSchreiben(const Anlagendaten& daten, char dezimal, std::vector<std::string>& zeilen) {
  Textziel ziel(dezimal);
  Berichtsrumpf(ziel, daten, TextOptionen());
  std::vector<std::string> bericht = ziel.zeilen();
  zeilen.insert(zeilen.end(), bericht.begin(), bericht.end());
}
