// The check chain and the vessel calculation behind "Rechnen", without the screen: what is
// stored in the record, which texts are filled in, and what the form is told to show.
#include <gtest/gtest.h>

#include "calc/eingabepruefung.h"

namespace {

// Texts of a closed plant that passes every check: 100 kW, 10 m, a 90 °C limit, 70/50 °C flow and
// return, and all heating surface on the first share. Set pressure, water content and shares 2 to
// 5 are not set, so the checks substitute them.
Eingabetexte Beispielanlage() {
  Eingabetexte texte;
  texte[Eingabefeld::Leistung] = "100";
  texte[Eingabefeld::Hoehe] = "10";
  texte[Eingabefeld::HoechstTemperatur] = "90";
  texte[Eingabefeld::Vorlauf] = "70";
  texte[Eingabefeld::Ruecklauf] = "50";
  texte[AnteilFeld(1)] = "100";
  return texte;
}

// With a comma separator the substitutes are reported in field order, pressure first, every number
// reaches the record as a float, and focus moves to the catalogue vessel box.
TEST(PruefeEingaben, FuelltLeereFelderInIhrerReihenfolgeUndBesteht) {
  Anlagendaten daten;
  Eingabetexte texte = Beispielanlage();
  Pruefergebnis ergebnis = PruefeEingaben(daten, texte, ',');

  EXPECT_TRUE(ergebnis.bestanden);
  EXPECT_FALSE(ergebnis.meldung);
  EXPECT_EQ(ergebnis.fokus, Eingabefeld::KatalogGefaess);
  std::vector<Ersetzung> erwartet = {{Eingabefeld::Abblasedruck, "2,5"},
                                     {Eingabefeld::Wasserinhalt, "0"},
                                     {AnteilFeld(2), "0"},
                                     {AnteilFeld(3), "0"},
                                     {AnteilFeld(4), "0"},
                                     {AnteilFeld(5), "0"}};
  EXPECT_EQ(ergebnis.ersetzt, erwartet);
  EXPECT_EQ(texte[Eingabefeld::Abblasedruck], "2,5");
  EXPECT_EQ(daten.Leistung, 100.0f);
  EXPECT_EQ(daten.Hoehe, 10.0f);
  EXPECT_EQ(daten.Abblasedruck, 2.5f);
  EXPECT_EQ(daten.HoechstTemperatur, 90.0f);
  EXPECT_EQ(daten.Vorlauf, 70.0f);
  EXPECT_EQ(daten.Ruecklauf, 50.0f);
  EXPECT_EQ(daten.Anteil[1], 100.0f);
}

TEST(PruefeEingaben, BehaeltWasVorDemFehlerAngenommenWurde) {
  Anlagendaten daten;
  // A value left from before shows that the failing field is not written to the record.
  daten.HoechstTemperatur = 70;  // from an earlier calculation
  Eingabetexte texte = Beispielanlage();
  texte[Eingabefeld::HoechstTemperatur] = "40";
  Pruefergebnis ergebnis = PruefeEingaben(daten, texte, ',');

  EXPECT_FALSE(ergebnis.bestanden);
  ASSERT_TRUE(ergebnis.meldung);
  EXPECT_EQ(ergebnis.meldung->text, "Bitte Zahlen zwischen 50 und 120 eingeben.");
  EXPECT_EQ(ergebnis.fokus, Eingabefeld::HoechstTemperatur);
  // Leistung and the substituted pressure come before the temperature and stay stored; Vorlauf
  // comes after it and stays 0.
  EXPECT_EQ(daten.Leistung, 100.0f);
  EXPECT_EQ(daten.Abblasedruck, 2.5f);
  EXPECT_EQ(daten.HoechstTemperatur, 70.0f);
  EXPECT_EQ(daten.Vorlauf, 0.0f);
  // Fields after the failing one are not filled in.
  EXPECT_EQ(texte[Eingabefeld::Wasserinhalt], "");
}

// Shares 0.1 + 0.2 + 9.7 + 90 must count as 100 in float arithmetic; with a point separator the
// substituted pressure reads "2.5".
TEST(PruefeEingaben, AnteilsummeGiltInEinfacherGenauigkeit) {
  Anlagendaten daten;
  Eingabetexte texte = Beispielanlage();
  texte[AnteilFeld(1)] = "0.1";
  texte[AnteilFeld(2)] = "0.2";
  texte[AnteilFeld(3)] = "9.7";
  texte[AnteilFeld(4)] = "90";
  EXPECT_TRUE(PruefeEingaben(daten, texte, '.').bestanden);
  EXPECT_EQ(texte[Eingabefeld::Abblasedruck], "2.5");
}

// "9" lies above 5, "abc" is no number and "1,9" lies below 2; a closed plant refuses each with
// focus on the pressure box.
TEST(PruefeEingaben, UngueltigerDruckSperrtNurDieGeschlosseneAnlage) {
  for (const char* druck : {"9", "abc", "1,9"}) {
    Anlagendaten geschlossen;
    Eingabetexte texte = Beispielanlage();
    texte[Eingabefeld::Abblasedruck] = druck;
    Pruefergebnis ergebnis = PruefeEingaben(geschlossen, texte, ',');
    EXPECT_FALSE(ergebnis.bestanden) << druck;
    ASSERT_TRUE(ergebnis.meldung);
    EXPECT_EQ(ergebnis.meldung->text, "Bitte Zahlen zwischen 2.0 und 5.0 eingeben.");
    EXPECT_EQ(ergebnis.fokus, Eingabefeld::Abblasedruck);

    // An open plant replaces the same text by the default and reports that as its first
    // substitution.
    Anlagendaten offen;
    offen.OffeneAnlage = "J";
    texte = Beispielanlage();
    texte[Eingabefeld::Abblasedruck] = druck;
    ergebnis = PruefeEingaben(offen, texte, ',');
    EXPECT_TRUE(ergebnis.bestanden) << druck;
    EXPECT_EQ(texte[Eingabefeld::Abblasedruck], "2,5");
    EXPECT_EQ(offen.Abblasedruck, 2.5f);
    ASSERT_FALSE(ergebnis.ersetzt.empty());
    EXPECT_EQ(ergebnis.ersetzt.front(), (Ersetzung{Eingabefeld::Abblasedruck, "2,5"}));
  }
  // A valid pressure on an open plant is kept as typed.
  Anlagendaten offen;
  offen.OffeneAnlage = "J";
  Eingabetexte texte = Beispielanlage();
  texte[Eingabefeld::Abblasedruck] = "3";
  EXPECT_TRUE(PruefeEingaben(offen, texte, ',').bestanden);
  EXPECT_EQ(offen.Abblasedruck, 3.0f);
}

// One vessel case: plant kind, temperature and height texts, separator, the expected size text,
// and the field focused afterwards.
struct Gefaessfall {
  const char* name;
  bool offen;
  const char* temperatur;
  const char* hoehe;
  char dezimal;
  const char* erwartet;  // nullptr: the calculation stops with a message
  Eingabefeld fokus;
};

class RechneGefaessTest : public ::testing::TestWithParam<Gefaessfall> {};

TEST_P(RechneGefaessTest, ZeigtMindestgroesseOderOffenesGefaess) {
  const Gefaessfall& fall = GetParam();
  Anlagendaten daten;
  if (fall.offen) daten.OffeneAnlage = "J";
  Eingabetexte texte = Beispielanlage();
  texte[Eingabefeld::HoechstTemperatur] = fall.temperatur;
  texte[Eingabefeld::Hoehe] = fall.hoehe;
  // Each case passes the input checks first, so any stop comes from RechneGefaess.
  ASSERT_TRUE(PruefeEingaben(daten, texte, fall.dezimal).bestanden);
  const Gefaessrechnung gefaess = RechneGefaess(daten, texte, fall.dezimal);

  // The water content is estimated before the temperature is looked up.
  EXPECT_EQ(daten.Wasserinhalt, 1200.0f);
  EXPECT_EQ(gefaess.fokus, fall.fokus);
  // A stop leaves the size text empty and fertig() false.
  if (!fall.erwartet) {
    ASSERT_FALSE(gefaess.fertig());
    EXPECT_EQ(gefaess.groesse, "");
    return;
  }
  ASSERT_TRUE(gefaess.fertig());
  EXPECT_EQ(gefaess.groesse, fall.erwartet);
}

// Closed plants at 90 °C and 10 m give 125,7 or 125.7 by separator; open plants give 53 at 10 m
// and 25 m alike. 55 °C, and 105 °C on an open plant, find no table step and focus the power box;
// a closed plant at 25 m with the default 2,5 bar stops on the pressure box.
INSTANTIATE_TEST_SUITE_P(
    Faelle, RechneGefaessTest,
    ::testing::Values(
        Gefaessfall{"geschlossenKomma", false, "90", "10", ',', "125,7",
                    Eingabefeld::KatalogGefaess},
        Gefaessfall{"geschlossenPunkt", false, "90", "10", '.', "125.7",
                    Eingabefeld::KatalogGefaess},
        Gefaessfall{"offen", true, "90", "10", ',', "53", Eingabefeld::KatalogGefaess},
        // An open plant has no pressure factor: its height is no obstacle.
        Gefaessfall{"offenHoch", true, "90", "25", ',', "53", Eingabefeld::KatalogGefaess},
        Gefaessfall{"ohneTabellenstufe", false, "55", "10", ',', nullptr, Eingabefeld::Leistung},
        Gefaessfall{"offenOhneTabellenstufe", true, "105", "10", ',', nullptr,
                    Eingabefeld::Leistung},
        Gefaessfall{"abblasedruckZuNiedrig", false, "90", "25", ',', nullptr,
                    Eingabefeld::Abblasedruck}),
    [](const auto& info) { return std::string(info.param.name); });

// Checks the message of each stop, and that a stop leaves the vessel values of the record as they
// were.
TEST(RechneGefaess, MeldungenDerAbbrueche) {
  Anlagendaten daten;
  Eingabetexte texte = Beispielanlage();
  texte[Eingabefeld::HoechstTemperatur] = "55";
  ASSERT_TRUE(PruefeEingaben(daten, texte, ',').bestanden);
  EXPECT_EQ(RechneGefaess(daten, texte, ',').meldung, Eingabemeldung::Eingabefehler());
  EXPECT_EQ(daten.TempIndex, 0);

  // The same record is checked again, now with 25 m against the default pressure.
  texte = Beispielanlage();
  texte[Eingabefeld::Hoehe] = "25";
  ASSERT_TRUE(PruefeEingaben(daten, texte, ',').bestanden);
  const Hinweis erwartet{"Abblasedruck zu niedrig für die statische Höhe",
                         "Eingabeberichtigung:", Meldungssymbol::Information};
  EXPECT_EQ(RechneGefaess(daten, texte, ',').meldung, erwartet);
  // Nothing of the vessel step reached the record.
  EXPECT_EQ(daten.Vordruck, 0.0f);
  EXPECT_EQ(daten.Druckfaktor, 0.0f);
  EXPECT_EQ(daten.Ausdehnvolumen, 0.0f);
}

// A point is the decimal sign here: "100.5" lies above 100 and warns, while "100,9" counts as 100.
// Indirect heating needs less than 1000 kW, and an empty power allows it.
TEST(Anlagenart, LeistungNachDerPunktregel) {
  EXPECT_TRUE(FestbrennstoffWarnung("150"));
  EXPECT_TRUE(FestbrennstoffWarnung("100.5"));
  EXPECT_FALSE(FestbrennstoffWarnung("100"));
  EXPECT_FALSE(FestbrennstoffWarnung("100,9"));  // only the whole part counts
  EXPECT_FALSE(FestbrennstoffWarnung(""));
  EXPECT_TRUE(IndirektMoeglich("999"));
  EXPECT_TRUE(IndirektMoeglich(""));
  EXPECT_FALSE(IndirektMoeglich("1000"));
}

}  // namespace
