#include "kern/bericht/nachweistext.h"

#include <cmath>
#include <cstdio>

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

// The constants inside the formulas take the locale's separator as well.
std::string Konstante(const char* mitPunkt, char dezimal) {
  std::string text = mitPunkt;
  for (char& zeichen : text) {
    if (zeichen == '.') zeichen = dezimal;
  }
  return text;
}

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
  std::vector<Rechenzeile> werte;
  werte.push_back({"Ausdehnung des Wassers", "n",
                   "Tabelle der Berechnung bei " + MitEinheit(Eingabe(e.temperatur, d), "°C"),
                   Festkomma(e.ausdehnung, 4, d)});
  werte.push_back({"Ausdehnungsvolumen", "Ve = n · VA",
                   Festkomma(e.ausdehnung, 4, d) + " · " + Eingabe(e.wasserinhalt, d),
                   Volumen(g.ausdehnvolumen, d)});
  werte.push_back({"Wasservorlage", "VV = max(" + Konstante("0.005", d) + " · VA; 3)",
                   "max(" + Konstante("0.005", d) + " · " + Eingabe(e.wasserinhalt, d) + "; 3)",
                   Volumen(g.wasservorlage, d)});
  werte.push_back({"Statischer Druck", "pst = H / " + Konstante("10.194", d),
                   Eingabe(e.hoehe, d) + " / " + Konstante("10.194", d), Druck(g.statisch, d)});
  if (g.saettigung > 0) {
    werte.push_back({"Verdampfungsdruck", "pD = ps(t) − 1 (ps nach IAPWS-IF97)",
                     Festkomma(g.saettigung, 2, d) + " − 1", Druck(g.verdampfung, d)});
  } else {
    werte.push_back({"Verdampfungsdruck", "pD = 0 bis 100 °C", "", Druck(g.verdampfung, d)});
  }
  werte.push_back({"Mindest-Vordruck", "p0 = pst + pD + " + Konstante("0.2", d),
                   Festkomma(g.statisch, 2, d) + " + " + Festkomma(g.verdampfung, 2, d) + " + " +
                       Konstante("0.2", d),
                   Druck(g.vordruck, d)});
  if (g.enddruckAnteilig) {
    werte.push_back({"Enddruck", "pe = " + Konstante("0.9", d) + " · psv (psv über 5 bar)",
                     Konstante("0.9", d) + " · " + Eingabe(e.abblasedruck, d),
                     Druck(g.enddruck, d)});
  } else {
    werte.push_back({"Enddruck", "pe = psv − " + Konstante("0.5", d) + " (psv bis 5 bar)",
                     Eingabe(e.abblasedruck, d) + " − " + Konstante("0.5", d),
                     Druck(g.enddruck, d)});
  }
  if (g.abblasedruckZuNiedrig) return werte;

  const std::string pe = Festkomma(g.enddruck, 2, d);
  const std::string p0 = Festkomma(g.vordruck, 2, d);
  const std::string vk = Eingabe(e.katalogGefaess, d);
  werte.push_back({"Druckfaktor", "Df = (pe + 1) / (pe − p0)",
                   "(" + pe + " + 1) / (" + pe + " − " + p0 + ")", Festkomma(g.druckfaktor, 3, d)});
  werte.push_back({"Mindest-Nennvolumen", "VN,min = (Ve + VV) · Df",
                   "(" + Festkomma(g.ausdehnvolumen, 1, d) + " + " +
                       Festkomma(g.wasservorlage, 1, d) + ") · " + Festkomma(g.druckfaktor, 3, d),
                   MindestVolumen(g.mindestvolumen, d)});
  const char* formelMin = "pa,min = (p0 + 1) · Vk / (Vk − VV) − 1";
  if (g.fuelldruckMin) {
    werte.push_back({"Fülldruck, untere Grenze", formelMin,
                     "(" + p0 + " + 1) · " + vk + " / (" + vk + " − " +
                         Festkomma(g.wasservorlage, 1, d) + ") − 1",
                     Druck(*g.fuelldruckMin, d)});
  } else {
    werte.push_back({"Fülldruck, untere Grenze", formelMin, "Vk nicht größer als VV", "–"});
  }
  const char* formelMax = "pa,max = 1 / (1 / (pe + 1) + Ve / (Vk · (p0 + 1))) − 1";
  if (g.fuelldruckMax) {
    werte.push_back({"Fülldruck, obere Grenze", formelMax,
                     "1 / (1 / (" + pe + " + 1) + " + Festkomma(g.ausdehnvolumen, 1, d) + " / (" +
                         vk + " · (" + p0 + " + 1))) − 1",
                     Druck(*g.fuelldruckMax, d)});
  } else {
    werte.push_back({"Fülldruck, obere Grenze", formelMax, "kein Gefäß", "–"});
  }
  return werte;
}

std::string Vorschalt(const Gegenpruefung& g, char d) {
  return "Vorschaltgefäß erforderlich (Rücklauf " + MitEinheit(Eingabe(g.ein.ruecklauf, d), "°C") +
         " über 70 °C)";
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

std::string Festkomma(double wert, int stellen, char dezimal) {
  const double gerundet = Runden(wert, stellen);
  char puffer[64];
  std::snprintf(puffer, sizeof puffer, "%.*f", stellen, gerundet == 0 ? 0.0 : gerundet);
  std::string text = puffer;
  for (char& zeichen : text) {
    if (zeichen == '.') zeichen = dezimal;
  }
  return text;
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
                   : "Vorschaltgefäß erforderlich (Rücklauf über 70 °C)";
  }
  return hinweis + kNachweisMitStrgN;
}
