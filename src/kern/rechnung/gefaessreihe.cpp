#include "kern/rechnung/gefaessreihe.h"

#include <cmath>

const Gefaessreihe& MitgelieferteGefaessreihe() {
  // Sizes as most makers offer them for heating; each with PS 3 bar and 6 bar, delivered at
  // 1.5 bar. Not any maker's catalogue: a supplier's series replaces it.
  static const Gefaessreihe reihe = [] {
    Gefaessreihe r;
    r.herkunft = "mitgelieferte Reihe";
    for (double vn : {8.0, 12.0, 18.0, 25.0, 35.0, 50.0, 80.0, 100.0, 140.0, 200.0, 250.0, 300.0,
                      400.0, 500.0, 600.0, 800.0, 1000.0}) {
      r.gefaesse.push_back({vn, 3.0, 1.5});
      r.gefaesse.push_back({vn, 6.0, 1.5});
    }
    return r;
  }();
  return reihe;
}

std::optional<Gefaessvorschlag> SchlageGefaessVor(const Gefaessreihe& reihe,
                                                  const Gegenpruefung& pruefung) {
  if (pruefung.abblasedruckZuNiedrig) return std::nullopt;
  const double bedarf = pruefung.mindestvolumenAufgerundet;
  const double abblasedruck = pruefung.ein.abblasedruck;
  const Reihengefaess* groesstes = nullptr;
  for (const Reihengefaess& g : reihe.gefaesse) {
    if (g.ps < abblasedruck) continue;
    if (g.nenninhalt >= bedarf) {
      return Gefaessvorschlag{g, 1, g.werksvordruck != pruefung.vordruckEinstellen};
    }
    if (groesstes == nullptr || g.nenninhalt > groesstes->nenninhalt) groesstes = &g;
  }
  if (groesstes == nullptr) return std::nullopt;
  const int anzahl = static_cast<int>(std::ceil(bedarf / groesstes->nenninhalt));
  return Gefaessvorschlag{*groesstes, anzahl,
                          groesstes->werksvordruck != pruefung.vordruckEinstellen};
}
