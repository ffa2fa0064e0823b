// The check chain of the technical input form and the vessel calculation that follows it. The
// form hands in its texts and the decimal separator; these functions store accepted values in the
// record and return what the form must show (message, focus, texts to write back, vessel size).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kern/anlagendaten.h"

// The text boxes of the input form that the check chain reads, in the order it reads them.
enum class Eingabefeld {
  Leistung,
  Hoehe,
  Abblasedruck,
  HoechstTemperatur,
  Vorlauf,
  Ruecklauf,
  Wasserinhalt,
  Radiator,
  Heizplatten,
  Konvektoren,
  Strahlflaechen,
  Luftgeraete,
  KatalogGefaess,  // never checked; named because a finished calculation puts the focus there
};
inline constexpr int kGepruefteFelder = 12;

// The share box of heating-surface type 1 to 5.
inline constexpr Eingabefeld AnteilFeld(int art) {
  return static_cast<Eingabefeld>(static_cast<int>(Eingabefeld::Radiator) + art - 1);
}

struct Eingabetexte {
  std::array<std::string, kGepruefteFelder> text;

  std::string& operator[](Eingabefeld feld) { return text[static_cast<std::size_t>(feld)]; }
  const std::string& operator[](Eingabefeld feld) const {
    return text[static_cast<std::size_t>(feld)];
  }
};

// The numbers a box takes: above `unten` (or from it on, where `untenEingeschlossen`) and below
// `oben`. The check chain and the complete project file's reader and writer apply the same ones.
struct Eingabebereich {
  double unten;
  bool untenEingeschlossen;
  double oben;

  constexpr bool enthaelt(double wert) const {
    const bool ueberUnten = untenEingeschlossen ? wert >= unten : wert > unten;
    return ueberUnten && wert < oben;
  }
};

namespace Eingabebereiche {
inline constexpr Eingabebereich kLeistung{4.9, false, 1000.1};          // kW
inline constexpr Eingabebereich kHoehe{2, false, 50.1};                 // m
inline constexpr Eingabebereich kAbblasedruck{1.9, false, 5.01};        // bar
inline constexpr Eingabebereich kHoechstTemperatur{49, false, 120.01};  // degrees Celsius
inline constexpr Eingabebereich kVorlauf{40, false, 120.01};            // degrees Celsius
inline constexpr Eingabebereich kRuecklauf{30, false, 100.001};         // degrees Celsius
inline constexpr Eingabebereich kWasserinhalt{0, true, 15001};          // l
inline constexpr Eingabebereich kAnteil{0, true, 100.001};              // per cent
}  // namespace Eingabebereiche

enum class Meldungssymbol { Kein, Information, Kritisch };

struct Hinweis {
  std::string text;
  std::string titel;
  Meldungssymbol symbol;

  bool operator==(const Hinweis&) const = default;
};

// Messages shown by the input form.
namespace Eingabemeldung {
// Any text that is no number, and any failure of the calculation.
Hinweis Eingabefehler();
Hinweis OffeneAnlage();
Hinweis FesteBrennstoffe();
Hinweis Geltungsbereich();
// The pressure factor of the diaphragm vessel is not a positive number.
Hinweis AbblasedruckZuNiedrig();
// A checked box holds no number: names the box and what it takes.
Hinweis KeineZahl(std::string_view feld, std::string_view erlaubt, char dezimal);
// A highest temperature inside the range but between the table's steps.
Hinweis KeineTemperaturstufe();
// The flow is hotter than the highest temperature; a warning, the check goes on.
Hinweis VorlaufUeberHoechsttemperatur();
}  // namespace Eingabemeldung

struct Ersetzung {
  Eingabefeld feld;
  std::string text;

  bool operator==(const Ersetzung&) const = default;
};

struct Pruefergebnis {
  // True when every field passed; the calculation may run.
  bool bestanden = false;
  // The message to show when a field failed.
  std::optional<Hinweis> meldung;
  // Where the focus goes after the message.
  Eingabefeld fokus = Eingabefeld::Leistung;
  // Texts the chain filled in for empty (or, on an open plant, meaningless) fields, in the order
  // it did so; the form writes them back into its boxes whether or not the chain passed.
  std::vector<Ersetzung> ersetzt;
  // Doubts that do not stop the chain; the form shows them before it calculates.
  std::vector<Hinweis> warnungen;
};

// Checks the fields one after the other and stores every accepted value in the record at once;
// stops at the first failing field. The texts are updated with the replacements.
Pruefergebnis PruefeEingaben(Anlagendaten& daten, Eingabetexte& texte, char dezimal);

// What the vessel calculation leaves for the form: the text for the vessel-size box (the minimum
// diaphragm vessel of a closed plant or the open vessel's content), or the message that stopped
// it and the field that gets the focus.
struct Gefaessrechnung {
  std::string groesse;
  // The water content the calculation used and what it is made of, as the form shows it.
  std::string wasserinhalt;
  std::optional<Hinweis> meldung;
  Eingabefeld fokus = Eingabefeld::KatalogGefaess;

  bool fertig() const { return !meldung; }
};

// Water content, expansion and vessel sizing after a passed check chain (the scope warning comes
// before and is the form's to show). Stops at the highest temperature when it lies between the
// table steps, at the set pressure when that is too low for the static height, and with the
// input-error message when anything else fails.
Gefaessrechnung RechneGefaess(Anlagendaten& daten, const Eingabetexte& texte, char dezimal);

// The solid-fuel choice warns above 100 kW; the heat output is read up to the first character
// that cannot continue a number with a decimal point.
bool FestbrennstoffWarnung(std::string_view leistung);
// Indirect heating can be chosen only below 1000 kW, read the same way.
bool IndirektMoeglich(std::string_view leistung);
