// The equipment blocks of the report for the example plant (support/beispielanlage.h), line by
// line as the report's rules give them with a decimal comma. The text report and the printed
// report write the same blocks, so their tests expect them from here.
#pragma once

#include <string>
#include <vector>

namespace Einbautenblock {

using Zeilen = std::vector<std::string>;

inline const std::string kZuluft =
    "     Freier Zuluft-Querschnitt: 300  cm²; Seite 1: 12,3 cm; Seite 2: 24,4 cm";

inline const Zeilen kMembran = {
    "     Membran-Gefäss,  Inhalt: 140  ltrVordruck:  1,3  Bar",
    "     Membran-Sicherheitsventil Abblasedruck: 3  Bar   Nennweite DN: 20/25",
    "     Gesichertes Absperrventil sollte eingebaut werden",
    "     Thermometer 0-120°C",
    "     Manometer mit Manometerhahn ",
};
inline const Zeilen kHochhub = {
    "     Membran-Gefäss,  Inhalt: 140  ltr  Vordruck:  1,3  Bar",
    "     Hochhub-Sicherheitsventil Abblasedruck: 3  Bar   Nennweite DN: 32/50",
    "     Ablaufmenge 1724,138   kg/h ",
    "     Gesichertes Absperrventil",
    "     Thermometer 0-120°C",
    "     Manometer mit Manometerhahn und Prüfstutzen",
};
inline const Zeilen kGrundregel = {
    "     Temperaturregler",
    "     Sicherheits-Temperaturbegrenzer",
    "     Fülleinrichtung (Lose Verbindung) Entleerungsventil",
    kZuluft,
};
inline const Zeilen kRegel = {
    "     Temperaturregler",
    "     Sicherheits-Temperaturbegrenzer",
    "     Wassermangelsicherung",
    "     MAX.-Druckbegrenzer mit gesicherter Absperrung",
    "     MIN.-Druckbegrenzer mit gesicherter Absperrung",
    "     Fülleinrichtung (Lose Verbindung) Entleerungsventil",
    kZuluft,
};
inline const Zeilen kOffen = {
    "     Offenes Gefäss; Inhalt mindestens: 95  ltr",
    "     Sicherheitsvorlauf             DN: 25  mm",
    "     Sicherheitsrücklauf            DN: 20  mm",
    "     Überlauf                       DN: 25  mm",
    "     Thermometer 0-120°C",
    "     Wasserstands-Anzeiger,Hydrometer H= 12,5  m",
    "     Manometerhahn ",
    kZuluft,
};
inline const Zeilen kFest = {
    "     Ablaufsicherung",
    "     Verbrennungsluftregler (max 90°C)",
    "     Zugregler (in Abgasführung)",
    kZuluft,
};
inline const Zeilen kIndirekt = {
    "     Temperaturregler",
    "     Sicherheits-Themperaturwächter",
    "     Stellglied (Regel- o. Motor-Absperrventil stromlos - Zu -) ",
    "     Zu- und Abluft empfohlen",
    kZuluft,
};

}  // namespace Einbautenblock
