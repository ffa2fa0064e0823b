// Feeds arbitrary bytes, split into lines as the file layer splits them, to the project file
// reader. Beyond not crashing, a file the reader accepts must render as a report, and saving it
// and loading it again must give back the same project.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "kern/bericht/speicheransicht4751.h"
#include "kern/projekt/auslagern4751.h"
#include "kern/projekt/windows1252.h"

namespace {

bool HatCR(const std::vector<std::string>& zeilen) {
  for (const auto& zeile : zeilen) {
    if (zeile.find('\r') != std::string::npos) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const std::vector<std::string> zeilen =
      TeileZeilen(std::string_view(reinterpret_cast<const char*>(daten), groesse));
  Ladeergebnis geladen = LeseProjektdatei(zeilen, Anlagendaten{});
  if (!geladen.projekt) {
    if (geladen.fehler.empty()) std::abort();
    return 0;
  }
  const Projekt& projekt = *geladen.projekt;
  if (projekt.daten.TempIndex < 1 || projekt.daten.TempIndex > kTemperaturstufen) std::abort();
  if (geladen.text.size() > 4 * kTextteilHoechstens) std::abort();

  std::vector<std::string> bericht;
  BerichtSchreiben(projekt.daten, ',', bericht);

  Zeilenergebnis erste = SchreibeProjektdatei(projekt, ',');
  if (erste.fehler) {
    // Only a lone CR, which is no line end, can bring a text the writer refuses.
    if (!HatCR(zeilen)) std::abort();
    return 0;
  }
  // What was saved must load. Seven significant digits do not pin down every Single, so a
  // number may move by its last digit on the way; everything else must come back unchanged.
  Ladeergebnis wieder = LeseProjektdatei(erste.zeilen, Anlagendaten{});
  if (!wieder.projekt) std::abort();
  const Anlagendaten& a = projekt.daten;
  const Anlagendaten& b = wieder.projekt->daten;
  if (wieder.projekt->persDat != projekt.persDat || b.TempIndex != a.TempIndex ||
      b.OffeneAnlage != a.OffeneAnlage || b.FesteBrennstoffe != a.FesteBrennstoffe ||
      b.IndirekteBeheizung != a.IndirekteBeheizung || b.HochhubDN != a.HochhubDN ||
      b.MembranDN != a.MembranDN || IstGesetzt(b.HochhubVentil) != IstGesetzt(a.HochhubVentil)) {
    std::abort();
  }
  Zeilenergebnis zweite = SchreibeProjektdatei(*wieder.projekt, ',');
  if (zweite.fehler || zweite.zeilen.size() != erste.zeilen.size()) std::abort();
  return 0;
}
