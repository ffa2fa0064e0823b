// The plant data record: everything the program knows about the plant being calculated. One
// instance lives for the whole run; the calculation steps, the report and the project file work
// on it directly. Arrays are indexed from 1 like the heating-surface types and temperature steps.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// Heating-surface types 1 to 5: radiators, panels, convectors, floor and ceiling surfaces, air
// heaters.
inline constexpr int kFlaechenarten = 5;
// Temperature steps 1 to 9: 40, 50, ..., 120 degrees Celsius.
inline constexpr int kTemperaturstufen = 9;

// Litres of plant water per kW of installed output, per heating-surface type.
inline constexpr std::array<std::int16_t, kFlaechenarten + 1> kLiterProKW = {0, 12, 10, 5, 18, 7};

// Relative volume increase of water heated to each temperature step.
inline constexpr std::array<float, kTemperaturstufen + 1> kAusdehnung = {
    0.0f, 0.0076f, 0.0118f, 0.0168f, 0.0225f, 0.0287f, 0.0356f, 0.0428f, 0.0512f, 0.0600f};

struct Anlagendaten {
  std::string HochhubDN;
  std::string MembranDN;
  float Leistung = 0;
  float Hoehe = 0;
  float Vorlauf = 0;
  float Ruecklauf = 0;
  float Abblasedruck = 0;
  float HoechstTemperatur = 0;
  float Wasserinhalt = 0;
  std::array<float, kFlaechenarten + 1> Anteil{};
  std::array<float, kFlaechenarten + 1> TeilInhalt{};
  std::array<std::int16_t, kFlaechenarten + 1> LiterProKW{};
  std::int16_t TempIndex = 0;
  float Korrekturfaktor = 0;
  float Druckfaktor = 0;
  float KatalogGefaess = 0;
  float Betriebsdruck = 0;
  std::array<float, kTemperaturstufen + 1> Ausdehnung{};
  float OffenGefaess = 0;
  float Ausdehnvolumen = 0;
  float AbblasedruckSV = 0;
  float Vordruck = 0;
  float AnfangsdruckM = 0;
  float Abblaseleistung = 0;
  float SichVorlaufDN = 0;
  float SichRuecklaufDN = 0;
  float ZuluftQuerschnitt = 0;
  float ZuluftSeite1 = 0;
  float ZuluftSeite2 = 0;
  std::string OffeneAnlage;
  std::string FesteBrennstoffe;
  std::string IndirekteBeheizung;
  std::string HochhubVentil;

  bool operator==(const Anlagendaten&) const = default;
};

// A flag is set exactly when it holds the one-letter text "J"; a lowercase j does not count.
inline bool IstGesetzt(const std::string& flag) { return flag == "J"; }

// A record that never went through a calculation has no temperature step yet.
inline bool HatTemperaturstufe(const Anlagendaten& d) {
  return d.TempIndex >= 1 && d.TempIndex <= kTemperaturstufen;
}

// The expansion coefficient of the record's temperature step, for reading and, in the project
// file's field list, for writing. A record without a step gets the unused entry 0 instead of a
// place outside the table.
inline const float& AusdehnungDerStufe(const Anlagendaten& d) {
  return d.Ausdehnung[HatTemperaturstufe(d) ? static_cast<std::size_t>(d.TempIndex) : 0];
}
inline float& AusdehnungDerStufe(Anlagendaten& d) {
  return d.Ausdehnung[HatTemperaturstufe(d) ? static_cast<std::size_t>(d.TempIndex) : 0];
}
