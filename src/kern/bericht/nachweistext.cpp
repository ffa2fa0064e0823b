#include "kern/bericht/nachweistext.h"

#include <algorithm>
#include <cmath>

#include "kern/rechnung/d4751.h"
#include "kern/zahlen.h"

namespace {

constexpr char kPraefix[] = "DIN EN 12828: ";
constexpr char kNachweisMitStrgN[] = " – Nachweis mit Strg+N";
constexpr char kEingabeformular[] = "Eingabeformular";

// An input as the engineer typed it or the report shows it.
std::string Eingabe(double wert, char dezimal) {
  return TextLokal(static_cast<float>(wert), dezimal);
}

std::string MitEinheit(std::string zahl, const char* einheit) { return zahl + " " + einheit; }

std::vector<Eingabezeile> Eingaben(const Gegenpruefungseingaben& e, char d) {
  return {
      {"Wasserinhalt der Anlage", "VA", MitEinheit(Eingabe(e.wasserinhalt, d), "l"),
       "aus der Berechnung"},
      {"Höchste Betriebstemperatur", "t", MitEinheit(Eingabe(e.temperatur, d), "°C"),
       kEingabeformular},
      {"Statische Höhe", "H", MitEinheit(Eingabe(e.hoehe, d), "m"), kEingabeformular},
      {"Abblasedruck Sicherheitsventil", "psv", MitEinheit(Eingabe(e.abblasedruck, d), "bar"),
       kEingabeformular},
      {"Rücklauftemperatur", "tr", MitEinheit(Eingabe(e.ruecklauf, d), "°C"), kEingabeformular},
      {"Gefäßgröße aus Katalog", "Vk", MitEinheit(Eingabe(e.katalogGefaess, d), "l"),
       kEingabeformular},
  };
}

std::vector<Rechenzeile> Werte(const Gegenpruefung& g, char d) {
  const Gegenpruefungseingaben& e = g.ein;
  const std::string eins = Konstante(kAtmosphaere, d);
  const std::string grenze = Konstante(kGrenzeAbstand, d);
  std::vector<Rechenzeile> werte;
  werte.push_back({"Ausdehnung des Wassers", "n",
                   "Tabelle der Berechnung bei " + MitEinheit(Eingabe(e.temperatur, d), "°C"),
                   Festkomma(e.ausdehnung, 4, d)});
  werte.push_back({"Ausdehnungsvolumen", "Ve = n · VA",
                   Festkomma(e.ausdehnung, 4, d) + " · " + Eingabe(e.wasserinhalt, d),
                   Volumen(g.ausdehnvolumen, d)});
  const std::string vorlage = Konstante(kVorlageAnteil, d);
  const std::string mindestens = Konstante(kVorlageMindestens, d);
  werte.push_back({"Wasservorlage", "VV = max(" + vorlage + " · VA; " + mindestens + ")",
                   "max(" + vorlage + " · " + Eingabe(e.wasserinhalt, d) + "; " + mindestens + ")",
                   Volumen(g.wasservorlage, d)});
  const std::string proBar = Konstante(D4751::kMeterWassersaeuleProBar, d);
  werte.push_back({"Statischer Druck", "pst = H / " + proBar, Eingabe(e.hoehe, d) + " / " + proBar,
                   Druck(g.statisch, d)});
  if (g.saettigung > 0) {
    werte.push_back({"Verdampfungsdruck", "pD = ps(t) − " + eins + " (ps nach IAPWS-IF97)",
                     Festkomma(g.saettigung, 2, d) + " − " + eins, Druck(g.verdampfung, d)});
  } else {
    werte.push_back({"Verdampfungsdruck", "pD = 0 bis " + Konstante(kSiedegrenze, d) + " °C", "",
                     Druck(g.verdampfung, d)});
  }
  const std::string zuschlag = Konstante(kVordruckZuschlag, d);
  werte.push_back(
      {"Mindest-Vordruck", "p0 = pst + pD + " + zuschlag,
       Festkomma(g.statisch, 2, d) + " + " + Festkomma(g.verdampfung, 2, d) + " + " + zuschlag,
       Druck(g.vordruck, d)});
  if (g.enddruckAnteilig) {
    const std::string anteil = Konstante(kAnteilUeberGrenze, d);
    werte.push_back({"Enddruck", "pe = " + anteil + " · psv (psv über " + grenze + " bar)",
                     anteil + " · " + Eingabe(e.abblasedruck, d), Druck(g.enddruck, d)});
  } else {
    const std::string abstand = Konstante(kAbstandSicherheitsventil, d);
    werte.push_back({"Enddruck", "pe = psv − " + abstand + " (psv bis " + grenze + " bar)",
                     Eingabe(e.abblasedruck, d) + " − " + abstand, Druck(g.enddruck, d)});
  }
  if (g.abblasedruckZuNiedrig) return werte;

  const std::string pe = Festkomma(g.enddruck, 2, d);
  const std::string p0 = Festkomma(g.vordruck, 2, d);
  const std::string vk = Eingabe(e.katalogGefaess, d);
  werte.push_back({"Druckfaktor", "Df = (pe + " + eins + ") / (pe − p0)",
                   "(" + pe + " + " + eins + ") / (" + pe + " − " + p0 + ")",
                   Festkomma(g.druckfaktor, 3, d)});
  werte.push_back({"Mindest-Nennvolumen", "VN,min = (Ve + VV) · Df",
                   "(" + Festkomma(g.ausdehnvolumen, 1, d) + " + " +
                       Festkomma(g.wasservorlage, 1, d) + ") · " + Festkomma(g.druckfaktor, 3, d),
                   MindestVolumen(g.mindestvolumen, d)});
  const std::string formelMin = "pa,min = (p0 + " + eins + ") · Vk / (Vk − VV) − " + eins;
  if (g.fuelldruckMin) {
    werte.push_back({"Fülldruck, untere Grenze", formelMin,
                     "(" + p0 + " + " + eins + ") · " + vk + " / (" + vk + " − " +
                         Festkomma(g.wasservorlage, 1, d) + ") − " + eins,
                     Druck(*g.fuelldruckMin, d)});
  } else {
    werte.push_back({"Fülldruck, untere Grenze", formelMin, "Vk nicht größer als VV", "–"});
  }
  // The ones that stand alone are reciprocals; the others are the atmosphere.
  const std::string formelMax =
      "pa,max = 1 / (1 / (pe + " + eins + ") + Ve / (Vk · (p0 + " + eins + "))) − " + eins;
  if (g.fuelldruckMax) {
    werte.push_back({"Fülldruck, obere Grenze", formelMax,
                     "1 / (1 / (" + pe + " + " + eins + ") + " + Festkomma(g.ausdehnvolumen, 1, d) +
                         " / (" + vk + " · (" + p0 + " + " + eins + "))) − " + eins,
                     Druck(*g.fuelldruckMax, d)});
  } else {
    werte.push_back({"Fülldruck, obere Grenze", formelMax, "kein Gefäß", "–"});
  }
  return werte;
}

std::string Vorschalt(const Gegenpruefung& g, char d) {
  return "Vorschaltgefäß erforderlich (Rücklauf " + MitEinheit(Eingabe(g.ein.ruecklauf, d), "°C") +
         " über " + MitEinheit(Konstante(kMembranGrenze, d), "°C") + ")";
}

std::string Urteil(const Gegenpruefung& g, char d) {
  std::string urteil = kPraefix;
  const std::string vk = "Vk = " + MitEinheit(Eingabe(g.ein.katalogGefaess, d), "l");
  if (g.abblasedruckZuNiedrig) {
    urteil += "Abblasedruck zu niedrig: pe = " + Druck(g.enddruck, d) +
              " ≤ p0 = " + Druck(g.vordruck, d) + ", kein Gefäß möglich";
  } else if (g.bestanden) {
    urteil += "Gefäß ausreichend: " + vk + " ≥ VN,min = " + MindestVolumen(g.mindestvolumen, d);
  } else {
    urteil += "Gefäß zu klein: " + vk + " < VN,min = " + MindestVolumen(g.mindestvolumen, d);
  }
  if (g.vorschaltgefaess) urteil += "; " + Vorschalt(g, d);
  return urteil;
}

std::string Din4751Urteil(const Din4751Seite& s, char d) {
  std::string text = "DIN 4751: ";
  if (!s.mindestgefaess) return text + "Abblasedruck zu niedrig für die statische Höhe";
  text += "Mindestgröße " + MitEinheit(TextLokal(*s.mindestgefaess, d), "l") + ", Vordruck " +
          Druck(s.vordruck, d) + ", Betriebsdruck " + Druck(s.betriebsdruck, d) + " – ";
  text += s.gefaessZuKlein ? "Gefäß zu klein oder Abblasedruck zu niedrig" : "Gefäß ausreichend";
  return text;
}

std::string Fuelldruck(const Gegenpruefung& g, char d) {
  if (g.abblasedruckZuNiedrig) return "keiner: Abblasedruck zu niedrig";
  if (!g.fuelldruckMin) return "keiner: das Gefäß ist nicht größer als die Wasservorlage";
  if (!g.bestanden) {
    return "keiner: die untere Grenze " + Druck(*g.fuelldruckMin, d) + " liegt über der oberen " +
           Druck(g.fuelldruckMax.value_or(0), d);
  }
  return Festkomma(*g.fuelldruckMin, 2, d) + " bis " + Druck(g.fuelldruckMax.value_or(0), d);
}

}  // namespace

std::string Konstante(double wert, char dezimal) {
  return TextLokal(static_cast<float>(wert), dezimal);
}

std::string Druck(double bar, char dezimal) {
  return MitEinheit(Festkomma(bar, 2, dezimal), "bar");
}

std::string Volumen(double liter, char dezimal) {
  return MitEinheit(Festkomma(liter, 1, dezimal), "l");
}

std::string MindestVolumen(double liter, char dezimal) {
  // A value that is a whole tenth but for the last bits of the arithmetic stays that tenth.
  const double aufgerundet = std::ceil(liter * 10 - 1e-9) / 10;
  return MitEinheit(Festkomma(aufgerundet, 1, dezimal), "l");
}

Nachweistext SchreibeNachweis(const Nachweis& nachweis, char dezimal) {
  const Gegenpruefung& g = nachweis.en12828;
  Nachweistext text;
  text.eingaben = Eingaben(g.ein, dezimal);
  text.werte = Werte(g, dezimal);
  text.urteil = Urteil(g, dezimal);
  text.din4751 = Din4751Urteil(nachweis.din4751, dezimal);
  text.vordruck =
      g.abblasedruckZuNiedrig ? "keiner: Abblasedruck zu niedrig" : Druck(g.vordruck, dezimal);
  text.fuelldruck = Fuelldruck(g, dezimal);
  return text;
}

std::optional<std::string> NachweisHinweis(const Gegenpruefung& g, char dezimal) {
  std::string hinweis = kPraefix;
  if (g.abblasedruckZuNiedrig) {
    hinweis += "Abblasedruck zu niedrig für diese Anlage";
  } else if (!g.bestanden) {
    hinweis += "Gefäß zu klein, mindestens " + MindestVolumen(g.mindestvolumen, dezimal);
  } else if (!g.vorschaltgefaess) {
    return std::nullopt;
  }
  if (g.vorschaltgefaess) {
    hinweis += hinweis.size() > sizeof kPraefix - 1
                   ? "; Vorschaltgefäß erforderlich"
                   : "Vorschaltgefäß erforderlich (Rücklauf über " +
                         MitEinheit(Konstante(kMembranGrenze, dezimal), "°C") + ")";
  }
  return hinweis + kNachweisMitStrgN;
}

std::optional<std::string> Berichtsvermerk(const Anlagendaten& daten, char dezimal) {
  if (IstGesetzt(daten.OffeneAnlage) || !HatTemperaturstufe(daten) ||
      !(daten.KatalogGefaess > daten.Ausdehnvolumen)) {
    return std::nullopt;
  }
  std::string zuKlein;
  std::string zuNiedrig;
  double mindestens = 0;
  const auto nenne = [](std::string& liste, const char* norm) {
    liste += liste.empty() ? norm : std::string(", ") + norm;
  };
  if (D4751::GefaessZuKlein(daten)) {
    if (const std::optional<double> groesse = Din4751KleinstesGefaess(daten)) {
      nenne(zuKlein, "DIN 4751");
      mindestens = *groesse;
    } else {
      nenne(zuNiedrig, "DIN 4751");
    }
  }
  Anlagendaten gespeichert = daten;
  gespeichert.Hoehe = daten.AnfangsdruckM;
  const Gegenpruefung g = Gegenpruefe(GegenpruefungseingabenAus(gespeichert));
  if (g.abblasedruckZuNiedrig) {
    nenne(zuNiedrig, "DIN EN 12828");
  } else if (!g.bestanden) {
    nenne(zuKlein, "DIN EN 12828");
    mindestens = std::max(mindestens, g.mindestvolumen);
  }
  // No vessel at all outweighs a larger one.
  if (!zuNiedrig.empty()) return "Achtung: Abblasedruck zu niedrig (" + zuNiedrig + ")";
  if (zuKlein.empty()) return std::nullopt;
  return "Achtung: Gefäß zu klein (" + zuKlein + "), mindestens " +
         MindestVolumen(mindestens, dezimal);
}
