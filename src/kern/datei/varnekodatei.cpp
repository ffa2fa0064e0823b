#include "kern/datei/varnekodatei.h"

#include "kern/datei/projektdatei.h"

Ergebnis<GelesenesVarneko> LeseVarneko(std::string_view /*bytes*/) {
  return Fehlschlag{std::string(kNichtGeladen), "Noch nicht gebaut."};
}

Ergebnis<std::string> SchreibeVarneko(const PersDat& /*persDat*/, const Formeingaben& /*eingaben*/,
                                      const Anlagendaten& /*ergebnis*/) {
  return Fehlschlag{{}, "Noch nicht gebaut."};
}
