// Feeds arbitrary bytes to the complete project file's reader. Beyond not crashing, a refusal must
// say what did not happen and why in texts a screen shows as they stand (valid UTF-8 without
// control characters other than the line break), so must a note on unknown keys, and whatever
// loads must be written again and read back to the same texts and inputs.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "kern/datei/varnekodatei.h"
#include "support/klarertext.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const Ergebnis<GelesenesVarneko> gelesen =
      LeseVarneko(std::string_view(reinterpret_cast<const char*>(daten), groesse));
  if (!gelesen) {
    if (gelesen.fehlschlag().was.empty() || gelesen.grund().empty()) std::abort();
    if (!KlarerText(gelesen.fehlschlag().was) || !KlarerText(gelesen.grund())) std::abort();
    return 0;
  }
  if (!KlarerText(gelesen->vermerk)) std::abort();

  const Ergebnis<std::string> bytes = SchreibeVarneko(gelesen->persDat, gelesen->eingaben, {});
  if (!bytes) std::abort();
  const Ergebnis<GelesenesVarneko> wieder = LeseVarneko(*bytes);
  if (!wieder || !wieder->vermerk.empty()) std::abort();
  if (wieder->persDat != gelesen->persDat || !(wieder->eingaben == gelesen->eingaben)) {
    std::abort();
  }
  // Written a second time, the same bytes.
  const Ergebnis<std::string> zweite = SchreibeVarneko(wieder->persDat, wieder->eingaben, {});
  if (!zweite || *zweite != *bytes) std::abort();
  return 0;
}
