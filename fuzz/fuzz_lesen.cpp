// Feeds arbitrary bytes to the project file reader, turned into lines as the file layer turns a
// file's bytes into them. Beyond not crashing, a file the reader accepts must render as a report
// that shows no "inf", "nan" or exponent, and saving it and loading it again must give back the
// same project.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "kern/bericht/speicheransicht4751.h"
#include "kern/datei/auslagern4751.h"
#include "kern/datei/windows1252.h"
#include "support/unzahl.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const Dateizeilen zeilen =
      BytesAlsZeilen(std::string_view(reinterpret_cast<const char*>(daten), groesse));
  if (zeilen.fehler) {
    if (zeilen.fehler->empty()) std::abort();
    return 0;
  }
  Ladeergebnis geladen = LeseProjektdatei(zeilen.zeilen, Anlagendaten{});
  if (!geladen.projekt) {
    if (geladen.fehler.empty()) std::abort();
    return 0;
  }
  const Projekt& projekt = *geladen.projekt;
  if (projekt.daten.TempIndex < 1 || projekt.daten.TempIndex > kTemperaturstufen) std::abort();
  if (geladen.text.size() > 4 * kTextteilHoechstens) std::abort();

  std::vector<std::string> bericht;
  BerichtSchreiben(projekt.daten, ',', bericht);
  for (const std::string& zeile : bericht) {
    if (ZeigtUnzahl(zeile)) std::abort();
  }

  // What was loaded can be saved, as bytes too, and what was saved loads. Seven significant
  // digits do not pin down every Single, so a number may move by its last digit on the way;
  // everything else must come back unchanged.
  Zeilenergebnis erste = SchreibeProjektdatei(projekt, ',');
  if (erste.fehler) std::abort();
  const Dateibytes bytes = ZeilenAlsBytes(erste.zeilen);
  if (bytes.fehler) std::abort();
  const Dateizeilen wiedergelesen = BytesAlsZeilen(bytes.bytes);
  if (wiedergelesen.fehler || wiedergelesen.zeilen != erste.zeilen) std::abort();
  Ladeergebnis wieder = LeseProjektdatei(wiedergelesen.zeilen, Anlagendaten{});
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
