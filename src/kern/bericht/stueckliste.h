// The fixed label texts of the report, including those the printed page header uses. They are
// constants, so nothing has to set them before a report is rendered. Labels of one block have
// the same length, so that their colons stand one under the other; trailing blanks belong to the
// texts.
#pragma once

#include <array>
#include <string_view>

namespace Stueckliste {

// Open plant.
inline constexpr std::string_view kOffenesGefaess = "Offenes Gefäss; Inhalt mindestens:";
inline constexpr std::string_view kSicherheitsvorlauf = "Sicherheitsvorlauf             DN:";
inline constexpr std::string_view kSicherheitsruecklauf = "Sicherheitsrücklauf            DN:";
inline constexpr std::string_view kUeberlauf = "Überlauf                       DN:";

// Diaphragm vessel and safety valves.
inline constexpr std::string_view kMembranGefaess = "Membran-Gefäss,  Inhalt:";
inline constexpr std::string_view kVordruck = "Vordruck: ";
inline constexpr std::string_view kMembranventil = "Membran-Sicherheitsventil Abblasedruck:";
inline constexpr std::string_view kHochhubventil = "Hochhub-Sicherheitsventil Abblasedruck:";
inline constexpr std::string_view kAbsperrventil = "Gesichertes Absperrventil";
inline constexpr std::string_view kAblaufmenge = "Ablaufmenge";

// Instruments.
inline constexpr std::string_view kThermometer = "Thermometer 0-120°C";
inline constexpr std::string_view kWasserstand = "Wasserstands-Anzeiger,Hydrometer H=";
inline constexpr std::string_view kManometer = "Manometer mit ";
inline constexpr std::string_view kManometerhahn = "Manometerhahn ";
inline constexpr std::string_view kPruefstutzen = "und Prüfstutzen";

// Controls and safety devices.
inline constexpr std::string_view kEntleerungsventil = "Entleerungsventil";
inline constexpr std::string_view kFuelleinrichtung = "Fülleinrichtung (Lose Verbindung)";
inline constexpr std::string_view kVerbrennungsluftregler = "Verbrennungsluftregler (max 90°C)";
inline constexpr std::string_view kZugregler = "Zugregler (in Abgasführung)";
inline constexpr std::string_view kTemperaturbegrenzer = "Sicherheits-Temperaturbegrenzer";
inline constexpr std::string_view kTemperaturregler = "Temperaturregler";
inline constexpr std::string_view kAblaufsicherung = "Ablaufsicherung";
inline constexpr std::string_view kWassermangelsicherung = "Wassermangelsicherung";
inline constexpr std::string_view kMaxDruckbegrenzer =
    "MAX.-Druckbegrenzer mit gesicherter Absperrung";
inline constexpr std::string_view kMinDruckbegrenzer =
    "MIN.-Druckbegrenzer mit gesicherter Absperrung";
inline constexpr std::string_view kTemperaturwaechter = "Sicherheits-Themperaturwächter";
inline constexpr std::string_view kStellglied =
    "Stellglied (Regel- o. Motor-Absperrventil stromlos - Zu -) ";

// Air inlet.
inline constexpr std::string_view kZuluft = "Freier Zuluft-Querschnitt:";

// Heading of the equipment list: 45 characters each.
inline constexpr std::string_view kEinbauten = "E r f o r d e r l i c h e  E i n b a u t e n ";
inline constexpr std::string_view kEinbautenStrich =
    "_____________________________________________";

// Heating surfaces, in the order of the types 1 to 5 (index 0 unused).
inline constexpr std::string_view kBeheizung = "Die Beheizung erfolgt durch:";
inline constexpr std::array<std::string_view, 6> kFlaechen = {"",
                                                              "Radiatoren                       :",
                                                              "Heizplatten                      :",
                                                              "Konvektoren                      :",
                                                              "Fussb. u. Deckenstrahlflächen    :",
                                                              "Luftgeräte                       :"};
inline constexpr std::string_view kWasserinhalt = "Wasserinhalt der Anlage beträgt:";

// Title lines of the printed page header.
inline constexpr std::string_view kTitel1 = "Absicherung von Heizungsanlagen ";
inline constexpr std::string_view kTitel2 = "nach Din 4751 Blatt 1 u. 2";

}  // namespace Stueckliste
