// Feeds arbitrary bytes to the project file reader, the same function "Laden" and the command line
// read files with. Beyond not crashing, a file the reader accepts must render as a report that
// shows no "inf", "nan" or exponent, and saving it and loading it again must give back the same
// project. A refusal's texts are shown on screens as plain text (the message boxes take no markup);
// here they must be what such a text shows as it stands: valid UTF-8 without control characters
// other than the line break between the file and the reason.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "kern/bericht/speicheransicht4751.h"
#include "kern/datei/projektdatei.h"
#include "support/klarertext.h"
#include "support/unzahl.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const Ergebnis<GeladenesProjekt> geladen =
      LeseProjekt(std::string_view(reinterpret_cast<const char*>(daten), groesse), Anlagendaten{});
  if (!geladen) {
    // Every refusal says what did not happen and why.
    if (geladen.fehlschlag().was.empty() || geladen.grund().empty()) std::abort();
    if (!KlarerText(geladen.fehlschlag().was) || !KlarerText(geladen.grund())) std::abort();
    return 0;
  }
  const Projekt& projekt = geladen->projekt;
  if (projekt.daten.TempIndex < 1 || projekt.daten.TempIndex > kTemperaturstufen) std::abort();
  if (geladen->text.size() > 4 * kTextteilHoechstens) std::abort();

  std::vector<std::string> bericht;
  BerichtSchreiben(projekt.daten, ',', bericht);
  for (const std::string& zeile : bericht) {
    if (ZeigtUnzahl(zeile)) std::abort();
  }

  // What was loaded can be saved, and what was saved loads. Seven significant digits do not pin
  // down every Single, so a number may move by its last digit on the way; everything else must
  // come back unchanged, and the file saved again has as many lines.
  const Ergebnis<std::string> erste = SchreibeProjekt(projekt, ',');
  if (!erste) std::abort();
  const Ergebnis<GeladenesProjekt> wieder = LeseProjekt(*erste, Anlagendaten{});
  if (!wieder) std::abort();
  const Anlagendaten& a = projekt.daten;
  const Anlagendaten& b = wieder->projekt.daten;
  if (wieder->projekt.persDat != projekt.persDat || b.TempIndex != a.TempIndex ||
      b.OffeneAnlage != a.OffeneAnlage || b.FesteBrennstoffe != a.FesteBrennstoffe ||
      b.IndirekteBeheizung != a.IndirekteBeheizung || b.HochhubDN != a.HochhubDN ||
      b.MembranDN != a.MembranDN || IstGesetzt(b.HochhubVentil) != IstGesetzt(a.HochhubVentil)) {
    std::abort();
  }
  const Ergebnis<std::string> zweite = SchreibeProjekt(wieder->projekt, ',');
  if (!zweite) std::abort();
  const auto zeilen = [](const std::string& bytes) {
    std::size_t n = 0;
    for (std::size_t pos = bytes.find("\r\n"); pos != std::string::npos;
         pos = bytes.find("\r\n", pos + 2)) {
      ++n;
    }
    return n;
  };
  if (zeilen(*zweite) != zeilen(*erste)) std::abort();
  return 0;
}
