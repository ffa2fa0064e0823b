#include "kern/rechnung/eingabepruefung.h"

#include <exception>
#include <utility>

#include "kern/rechnung/d4751.h"
#include "kern/zahlen.h"

namespace {

const char* const kBerichtigung = "Eingabeberichtigung:";
const char* const kWarnung = "Warnung:";
const char* const kAnteilMeldung =
    "Bitte Zahlen zwischen 1% und 100% eingeben."
    "wenn kein Anteil 0 eingeben";
const char* const kAnteilErlaubt = "0 bis 100 (leer: 0)";
// The highest temperatures the expansion table has a step for, above the range check's floor.
const char* const kStufen = "50, 60, 70, 80, 90, 100, 110 oder 120";

Pruefergebnis Abbruch(Pruefergebnis ergebnis, Hinweis meldung, Eingabefeld fokus) {
  ergebnis.bestanden = false;
  ergebnis.meldung = std::move(meldung);
  ergebnis.fokus = fokus;
  return ergebnis;
}

void Ersetze(Pruefergebnis& ergebnis, Eingabetexte& texte, Eingabefeld feld, std::string text) {
  texte[feld] = text;
  ergebnis.ersetzt.push_back({feld, std::move(text)});
}

// A numeric field with open or half-open bounds; nullptr as empty text means the field must be
// filled in. `name` and `erlaubt` tell the user which box holds no number and what it takes.
struct Schritt {
  Eingabefeld feld;
  Eingabebereich bereich;
  const char* leerText;
  const char* meldung;
  float& (*ziel)(Anlagendaten&);
  const char* name;
  const char* erlaubt;
};

// Reads, tests and stores one field. Nothing when the field passed, otherwise the result the form
// must act on.
std::optional<Pruefergebnis> PruefeSchritt(const Schritt& schritt, Pruefergebnis& ergebnis,
                                           Anlagendaten& daten, Eingabetexte& texte, char dezimal) {
  if (schritt.leerText && texte[schritt.feld].empty()) {
    Ersetze(ergebnis, texte, schritt.feld, schritt.leerText);
  }
  auto wert = ZahlLokal(texte[schritt.feld], dezimal);
  if (!wert) {
    return Abbruch(ergebnis, Eingabemeldung::KeineZahl(schritt.name, schritt.erlaubt, dezimal),
                   schritt.feld);
  }
  if (!schritt.bereich.enthaelt(*wert)) {
    return Abbruch(ergebnis, {schritt.meldung, kBerichtigung, Meldungssymbol::Information},
                   schritt.feld);
  }
  schritt.ziel(daten) = Einzel(*wert);
  return std::nullopt;
}

const Schritt kBisTemperatur[] = {
    {Eingabefeld::Leistung, Eingabebereiche::kLeistung, nullptr,
     "Bitte Zahlen zwischen 5 und 1000 eingeben.",
     [](Anlagendaten& d) -> float& { return d.Leistung; }, "Leistung in kW", "5 bis 1000"},
    {Eingabefeld::Hoehe, Eingabebereiche::kHoehe, nullptr,
     " Bitte Zahlen zwischen 2 und 50 eingeben.", [](Anlagendaten& d) -> float& { return d.Hoehe; },
     "Statische Höhe in m", "über 2 bis 50"},
};

const Schritt kTemperaturen[] = {
    {Eingabefeld::HoechstTemperatur, Eingabebereiche::kHoechstTemperatur, nullptr,
     "Bitte Zahlen zwischen 50 und 120 eingeben.",
     [](Anlagendaten& d) -> float& { return d.HoechstTemperatur; }, "Höchste Betriebstemperatur",
     kStufen},
    {Eingabefeld::Vorlauf, Eingabebereiche::kVorlauf, nullptr,
     "Bitte Zahlen zwischen 40 und 120 eingeben.",
     [](Anlagendaten& d) -> float& { return d.Vorlauf; }, "Vorlauf", "über 40 bis 120"},
    {Eingabefeld::Ruecklauf, Eingabebereiche::kRuecklauf, nullptr,
     "Bitte Zahlen zwischen 30 und 100 eingeben.",
     [](Anlagendaten& d) -> float& { return d.Ruecklauf; }, "Rücklauf", "über 30 bis 100"},
};

const Schritt kWasser[] = {
    {Eingabefeld::Wasserinhalt, Eingabebereiche::kWasserinhalt, "0",
     "Bitte Zahlen zwischen 1 und 15000 eingeben.",
     [](Anlagendaten& d) -> float& { return d.Wasserinhalt; }, "Wasserinhalt der Anlage",
     "0 bis 15000 (leer: 0)"},
    {AnteilFeld(1), Eingabebereiche::kAnteil, "0", kAnteilMeldung,
     [](Anlagendaten& d) -> float& { return d.Anteil[1]; }, "Radiatoren", kAnteilErlaubt},
    {AnteilFeld(2), Eingabebereiche::kAnteil, "0", kAnteilMeldung,
     [](Anlagendaten& d) -> float& { return d.Anteil[2]; }, "Heizplatten", kAnteilErlaubt},
    {AnteilFeld(3), Eingabebereiche::kAnteil, "0", kAnteilMeldung,
     [](Anlagendaten& d) -> float& { return d.Anteil[3]; }, "Konvektoren", kAnteilErlaubt},
    {AnteilFeld(4), Eingabebereiche::kAnteil, "0", kAnteilMeldung,
     [](Anlagendaten& d) -> float& { return d.Anteil[4]; }, "Fussboden - u. Deckenstrahlflächen",
     kAnteilErlaubt},
    {AnteilFeld(5), Eingabebereiche::kAnteil, "0", kAnteilMeldung,
     [](Anlagendaten& d) -> float& { return d.Anteil[5]; }, "Luftgeräte", kAnteilErlaubt},
};

// The total the estimate left in the record, the part typed and the part estimated for the heating
// surfaces; the total is rounded down to whole litres, which the line says when it shows.
std::string WasserinhaltGerechnet(const Anlagendaten& daten, const std::string& angegebenText,
                                  char dezimal) {
  const float angegeben = Einzel(ZahlLokal(angegebenText, dezimal).value_or(0));
  double geschaetzt = 0;
  for (int art = 1; art <= kFlaechenarten; ++art) geschaetzt += daten.TeilInhalt[art];
  std::string zeile = "Wasserinhalt gerechnet: " + TextLokal(daten.Wasserinhalt, dezimal) + " l (" +
                      TextLokal(angegeben, dezimal) + " l angegeben + " +
                      TextLokal(Einzel(geschaetzt), dezimal) + " l geschätzt";
  if (daten.Wasserinhalt != Einzel(angegeben + geschaetzt)) zeile += ", abgerundet";
  return zeile + ")";
}

bool AbblasedruckGueltig(const std::string& text, char dezimal) {
  auto wert = ZahlLokal(text, dezimal);
  return wert && Eingabebereiche::kAbblasedruck.enthaelt(*wert);
}

}  // namespace

namespace Eingabemeldung {

Hinweis Eingabefehler() {
  return {
      " Überprüfen Sie Ihre Eingaben. Dezimalzeichen ist das Komma. Umschaltung aktiv ? Nur "
      "ganze Zahlen",
      "Eingabefehler:", Meldungssymbol::Information};
}

Hinweis OffeneAnlage() {
  return {"Anlage fällt unter Din 4751 Blatt 1 ", kWarnung, Meldungssymbol::Kritisch};
}

Hinweis FesteBrennstoffe() {
  return {"Anlage kann nur nach DIN 4751 Blatt 1 abgesichert betrieben werden.", kWarnung,
          Meldungssymbol::Kritisch};
}

Hinweis Geltungsbereich() {
  return {"Anlage fällt nicht unter DIN 4751 Blatt 1 und Blatt 2", kWarnung,
          Meldungssymbol::Kritisch};
}

Hinweis AbblasedruckZuNiedrig() {
  return {"Abblasedruck zu niedrig für die statische Höhe", kBerichtigung,
          Meldungssymbol::Information};
}

Hinweis KeineZahl(std::string_view feld, std::string_view erlaubt, char dezimal) {
  std::string text = "Im Feld „";
  text.append(feld).append("“ steht keine Zahl. Erlaubt: ").append(erlaubt);
  text.append(dezimal == ',' ? ". Dezimalzeichen ist das Komma."
                             : ". Dezimalzeichen ist der Punkt.");
  return {std::move(text), "Eingabefehler:", Meldungssymbol::Information};
}

Hinweis KeineTemperaturstufe() {
  return {
      "Höchste Betriebstemperatur: Die Tabelle kennt nur die Stufen 50, 60, 70, 80, 90, 100, "
      "110 und 120 °C. Bitte eine dieser Stufen eingeben.",
      kBerichtigung, Meldungssymbol::Information};
}

Hinweis VorlaufUeberHoechsttemperatur() {
  return {
      "Die Vorlauftemperatur liegt über der höchsten Betriebstemperatur der Anlage. Bitte "
      "prüfen Sie beide Werte.",
      kWarnung, Meldungssymbol::Information};
}

}  // namespace Eingabemeldung

Pruefergebnis PruefeEingaben(Anlagendaten& daten, Eingabetexte& texte, char dezimal) {
  Pruefergebnis ergebnis;
  // Every field is replaced at most once, except the set pressure on an open plant.
  ergebnis.ersetzt.reserve(kGepruefteFelder + 1);
  for (const Schritt& schritt : kBisTemperatur) {
    if (auto ende = PruefeSchritt(schritt, ergebnis, daten, texte, dezimal)) return *ende;
  }

  // The set pressure is tested without the input-error path: a text that is no number gets the
  // range message like a number out of range.
  const std::string standardDruck = TextLokal(2.5f, dezimal);
  if (texte[Eingabefeld::Abblasedruck].empty()) {
    Ersetze(ergebnis, texte, Eingabefeld::Abblasedruck, standardDruck);
  }
  if (!AbblasedruckGueltig(texte[Eingabefeld::Abblasedruck], dezimal)) {
    if (IstGesetzt(daten.OffeneAnlage)) {
      // An open plant has no safety valve and its set-pressure box is locked: the user could
      // neither use nor correct the text, so it gives way to the default as an empty box does.
      Ersetze(ergebnis, texte, Eingabefeld::Abblasedruck, standardDruck);
    } else {
      return Abbruch(ergebnis,
                     {"Bitte Zahlen zwischen 2.0 und 5.0 eingeben.", kBerichtigung,
                      Meldungssymbol::Information},
                     Eingabefeld::Abblasedruck);
    }
  }
  daten.Abblasedruck = Einzel(*ZahlLokal(texte[Eingabefeld::Abblasedruck], dezimal));

  for (const Schritt& schritt : kTemperaturen) {
    if (auto ende = PruefeSchritt(schritt, ergebnis, daten, texte, dezimal)) return *ende;
  }
  if (ZahlPunkt(texte[Eingabefeld::Ruecklauf]) >= ZahlPunkt(texte[Eingabefeld::Vorlauf])) {
    return Abbruch(ergebnis,
                   {"Vorlauftemperetur muss grösser als Rücklauftemperatur sein", "Varneko",
                    Meldungssymbol::Kein},
                   Eingabefeld::Vorlauf);
  }
  // The limiter would cut the boiler off below such a flow: most likely a typing error.
  if (daten.Vorlauf > daten.HoechstTemperatur) {
    ergebnis.warnungen.push_back(Eingabemeldung::VorlaufUeberHoechsttemperatur());
  }

  for (const Schritt& schritt : kWasser) {
    if (auto ende = PruefeSchritt(schritt, ergebnis, daten, texte, dezimal)) return *ende;
  }
  double summe = 0;
  for (int art = 1; art <= kFlaechenarten; ++art) summe += daten.Anteil[art];
  // Compared as a single-precision value: 0,1 + 0,2 + 9,7 + 90 misses 100 in double precision.
  if (Einzel(summe) != 100.0f) {
    return Abbruch(ergebnis,
                   {" Die Addition der Heizflächen-Eingabe muss 100 % betragen", kBerichtigung,
                    Meldungssymbol::Information},
                   Eingabefeld::Radiator);
  }

  ergebnis.bestanden = true;
  ergebnis.fokus = Eingabefeld::KatalogGefaess;
  return ergebnis;
}

Gefaessrechnung RechneGefaess(Anlagendaten& daten, const Eingabetexte& texte, char dezimal) {
  Gefaessrechnung ergebnis;
  auto stopp = [&ergebnis](Hinweis meldung, Eingabefeld fokus) {
    ergebnis.meldung = std::move(meldung);
    ergebnis.fokus = fokus;
    return ergebnis;
  };
  try {
    D4751::Wassertexte wasser;
    wasser.leistung = texte[Eingabefeld::Leistung];
    wasser.wasserinhalt = texte[Eingabefeld::Wasserinhalt];
    for (int art = 1; art <= kFlaechenarten; ++art) wasser.anteil[art] = texte[AnteilFeld(art)];
    if (!D4751::BerechneWasserinhalt(daten, wasser, dezimal)) {
      return stopp(Eingabemeldung::Eingabefehler(), Eingabefeld::Leistung);
    }
    if (!D4751::BestimmeAusdehnung(daten)) {
      return stopp(Eingabemeldung::KeineTemperaturstufe(), Eingabefeld::HoechstTemperatur);
    }
    ergebnis.wasserinhalt = WasserinhaltGerechnet(daten, texte[Eingabefeld::Wasserinhalt], dezimal);
    if (IstGesetzt(daten.OffeneAnlage)) {
      D4751::BerechneOffenesGefaess(daten);
      ergebnis.groesse = TextLokal(daten.OffenGefaess, dezimal);
      return ergebnis;
    }
    const std::optional<float> mindestgroesse = D4751::BerechneMembranGefaess(daten);
    if (!mindestgroesse) {
      return stopp(Eingabemeldung::AbblasedruckZuNiedrig(), Eingabefeld::Abblasedruck);
    }
    ergebnis.groesse = TextLokal(*mindestgroesse, dezimal);
    return ergebnis;
  } catch (const std::exception&) {
    // Only allocation can throw here; the form shows its input-error message.
    return stopp(Eingabemeldung::Eingabefehler(), Eingabefeld::Leistung);
  }
}

bool FestbrennstoffWarnung(std::string_view leistung) { return ZahlPunkt(leistung) > 100; }

bool IndirektMoeglich(std::string_view leistung) { return ZahlPunkt(leistung) < 1000; }
