#include "kern/projekt/auslagern4751.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "kern/bericht/speicheransicht4751.h"
#include "kern/rechnung/d4751.h"
#include "kern/zahlen.h"
#include "kern/zeichen.h"

namespace {

// The coefficient of the record's temperature step. A record without a valid step (the writer
// refuses it) points at the unused entry 0 instead of outside the table.
template <class D>
auto& Koeffizient(D& d) {
  const bool gueltig = d.TempIndex >= 1 && d.TempIndex <= kTemperaturstufen;
  return d.Ausdehnung[static_cast<std::size_t>(gueltig ? d.TempIndex : 0)];
}

// The field lines of the data block in their order, after the eleven project texts: the flags,
// the shares, the temperature step, the fourteen values, the open plant's safety pipes and air
// inlet (open plant only) and the air inlet. The writer and the reader walk this one list, the
// writer with a const record; whatever one of them takes from a field line the other gives.
template <class D, class Block>
void Feldzeilen(D& d, Block& b) {
  b.zeile(4);
  b.text(d.OffeneAnlage, "OffeneAnlage");
  b.text(d.FesteBrennstoffe, "FesteBrennstoffe");
  b.text(d.IndirekteBeheizung, "IndirekteBeheizung");
  b.ventilflagge(d.HochhubVentil);

  b.zeile(kFlaechenarten);
  for (std::size_t i = 1; i <= kFlaechenarten; ++i) b.zahl(d.Anteil[i], "Anteil");

  b.zeile(1);
  b.stufe(d.TempIndex);

  b.zeile(14);
  b.zahl(d.Leistung, "Leistung");
  b.zahl(d.Wasserinhalt, "Wasserinhalt");
  b.zahl(d.HoechstTemperatur, "HoechstTemperatur");
  b.zahl(d.Ausdehnvolumen, "Ausdehnvolumen");
  b.zahl(d.AnfangsdruckM, "AnfangsdruckM");
  b.zahl(d.Vordruck, "Vordruck");
  b.zahl(d.KatalogGefaess, "KatalogGefaess");
  b.zahl(Koeffizient(d), "Ausdehnung");
  b.zahl(d.Druckfaktor, "Druckfaktor");
  b.zahl(d.Betriebsdruck, "Betriebsdruck");
  b.zahl(d.AbblasedruckSV, "AbblasedruckSV");
  b.zahl(d.Abblaseleistung, "Abblaseleistung");
  b.text(d.HochhubDN, "HochhubDN");
  b.text(d.MembranDN, "MembranDN");

  if (IstGesetzt(d.OffeneAnlage)) {
    b.zeile(5);
    b.zahl(d.SichVorlaufDN, "SichVorlaufDN");
    b.zahl(d.SichRuecklaufDN, "SichRuecklaufDN");
    b.zahl(d.ZuluftQuerschnitt, "ZuluftQuerschnitt");
    b.zahl(d.ZuluftSeite1, "ZuluftSeite1");
    b.zahl(d.ZuluftSeite2, "ZuluftSeite2");
  }

  b.zeile(3);
  b.zahl(d.ZuluftQuerschnitt, "ZuluftQuerschnitt");
  b.zahl(d.ZuluftSeite1, "ZuluftSeite1");
  b.zahl(d.ZuluftSeite2, "ZuluftSeite2");
  b.zeilenende();
}

// ---------------------------------------------------------------------------------------------
// Writing

// Builds the lines and keeps the first reason why they would not read back as written.
class Schreiber {
 public:
  Schreiber() {
    // A closed plant's block has sixteen lines, an open plant's seventeen; the text report that
    // follows in the same vector grows it once. Kept below a kilobyte, where the allocator would
    // first tidy up its small free blocks.
    zeilen_.reserve(kZeilenVorab);
    zeile_.reserve(kBreiteVorab);
  }

  void rohzeile(const std::string& text, int persDatIndex) {
    if (text.find_first_of("\r\n") != std::string::npos) {
      fehlt("Projekttext " + std::to_string(persDatIndex) +
            " enthält einen Zeilenumbruch; die Datei ließe sich nicht wieder lesen.");
    }
    zeilen_.push_back(text);
  }

  // A new field line; the one before it, if any, is finished.
  void zeile(std::size_t) {
    if (begonnen_) zeilenende();
    begonnen_ = true;
  }

  void zeilenende() {
    // The line buffer keeps its room; the finished line is copied out at its own length.
    zeilen_.emplace_back(zeile_);
    zeile_.clear();
    erstesFeld_ = true;
    begonnen_ = false;
  }

  void zahl(float wert, const char* feld) {
    if (!std::isfinite(wert)) {
      fehlt(std::string("Der Wert von ") + feld + " ist keine endliche Zahl.");
    }
    Zahlpuffer puffer;
    anhaengen(ZahlDatei(wert, puffer));
  }

  void text(const std::string& wert, const char* feld) {
    if (wert.find_first_of("\"\r\n") != std::string::npos) {
      fehlt(std::string("Der Text von ") + feld +
            " enthält ein Anführungszeichen oder einen Zeilenumbruch.");
    }
    trenne();
    zeile_ += '"';
    zeile_ += wert;
    zeile_ += '"';
  }

  // An unset valve flag is written as nothing at all: the line then ends in a comma.
  void ventilflagge(const std::string& flagge) {
    if (IstGesetzt(flagge)) {
      text(flagge, "HochhubVentil");
    } else {
      anhaengen({});
    }
  }

  // A file without a valid temperature step could not be loaded again.
  void stufe(std::int16_t index) {
    if (index < 1 || index > kTemperaturstufen) {
      fehlt("Die Temperaturstufe " + std::to_string(index) +
            " liegt nicht zwischen 1 und 9; es wurde noch nichts berechnet.");
    }
    zahl(static_cast<float>(index), "TempIndex");
  }

  Zeilenergebnis ergebnis() && {
    if (fehler_) return {{}, std::move(fehler_)};
    return {std::move(zeilen_), std::nullopt};
  }

 private:
  static constexpr std::size_t kZeilenVorab = 24;
  static constexpr std::size_t kBreiteVorab = 128;

  void fehlt(std::string grund) {
    if (!fehler_) fehler_ = std::move(grund);
  }

  void trenne() {
    if (!erstesFeld_) zeile_ += ',';
    erstesFeld_ = false;
  }

  void anhaengen(std::string_view inhalt) {
    trenne();
    zeile_ += inhalt;
  }

  std::vector<std::string> zeilen_;
  std::string zeile_;
  bool erstesFeld_ = true;
  bool begonnen_ = false;
  std::optional<std::string> fehler_;
};

// ---------------------------------------------------------------------------------------------
// Reading

struct Lesefehler {
  std::string grund;
};

struct Feld {
  bool zitiert = false;
  std::string text;
};

// A number as the file may hold it: optional sign, digits with at most one point (a zero before
// the point may be missing), optional exponent. Anything else, "nan" and "inf" included, is not.
bool IstDateizahl(std::string_view s) {
  std::size_t i = 0;
  auto ziffern = [&] {
    std::size_t anfang = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    return i - anfang;
  };
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t mantisse = ziffern();
  if (i < s.size() && s[i] == '.') {
    ++i;
    mantisse += ziffern();
  }
  if (mantisse == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    if (ziffern() == 0) return false;
  }
  return i == s.size();
}

// Reads the lines from the first on: raw lines whole, a field line split into its fields, which
// are then taken one after the other.
class Leser {
 public:
  explicit Leser(const std::vector<std::string>& zeilen) : zeilen_(zeilen) {}

  const std::string& rohzeile() {
    if (pos_ >= zeilen_.size()) {
      throw Lesefehler{"Die Datei endet vor Zeile " + std::to_string(pos_ + 1) +
                       "; der Datenblock ist unvollständig."};
    }
    return zeilen_[pos_++];
  }

  // The next line as a field line of exactly `anzahl` fields.
  void zeile(std::size_t anzahl) {
    const std::string& zeile = rohzeile();
    felder_.clear();
    naechstes_ = 0;
    std::size_t i = 0;
    while (true) {
      Feld feld;
      if (i < zeile.size() && zeile[i] == '"') {
        std::size_t ende = zeile.find('"', i + 1);
        if (ende == std::string::npos) {
          throw Lesefehler{ort() + ": ein Anführungszeichen wird nicht geschlossen."};
        }
        feld.zitiert = true;
        feld.text = zeile.substr(i + 1, ende - i - 1);
        i = ende + 1;
        if (i < zeile.size() && zeile[i] != ',') {
          throw Lesefehler{ort() + ": nach einem Text in Anführungszeichen fehlt das Komma."};
        }
      } else {
        std::size_t ende = zeile.find(',', i);
        if (ende == std::string::npos) ende = zeile.size();
        feld.text = zeile.substr(i, ende - i);
        i = ende;
      }
      felder_.push_back(std::move(feld));
      if (felder_.size() > anzahl) break;
      if (i >= zeile.size()) break;
      ++i;  // the comma
    }
    if (felder_.size() != anzahl) {
      throw Lesefehler{ort() + (felder_.size() > anzahl ? " hat mehr als " : " hat weniger als ") +
                       std::to_string(anzahl) + " Felder."};
    }
  }

  void zeilenende() {}

  void zahl(float& ziel, const char*) {
    const Feld& feld = naechstes();
    if (feld.zitiert) {
      throw Lesefehler{ort(naechstes_) + ": hier muss eine Zahl stehen, kein Text."};
    }
    if (!IstDateizahl(feld.text)) throw Lesefehler{ort(naechstes_) + " ist keine Zahl."};
    // from_chars takes no plus sign.
    std::string_view ziffern = feld.text;
    if (ziffern.front() == '+') ziffern.remove_prefix(1);
    float wert = 0;
    auto [ende, fehler] = std::from_chars(ziffern.data(), ziffern.data() + ziffern.size(), wert);
    if (fehler != std::errc() || ende != ziffern.data() + ziffern.size() || !std::isfinite(wert)) {
      throw Lesefehler{ort(naechstes_) +
                       ": die Zahl ist für eine Gleitkommazahl einfacher Genauigkeit"
                       " zu groß oder zu klein."};
    }
    ziel = wert;
  }

  void text(std::string& ziel, const char*) {
    const Feld& feld = naechstes();
    if (!feld.zitiert) {
      throw Lesefehler{ort(naechstes_) + ": hier muss ein Text in Anführungszeichen stehen."};
    }
    ziel = feld.text;
  }

  // An unset valve flag is written as nothing at all.
  void ventilflagge(std::string& ziel) {
    const Feld& feld = felder_.at(naechstes_);
    if (!feld.zitiert && feld.text.empty()) {
      ++naechstes_;
      ziel.clear();
      return;
    }
    text(ziel, "HochhubVentil");
  }

  void stufe(std::int16_t& ziel) {
    float index = 0;
    zahl(index, "TempIndex");
    if (index < 1 || index > kTemperaturstufen || index != std::floor(index)) {
      throw Lesefehler{ort() + ": die Temperaturstufe muss eine ganze Zahl von 1 bis 9 sein."};
    }
    ziel = static_cast<std::int16_t>(index);
  }

  std::size_t gelesen() const { return pos_; }

 private:
  const Feld& naechstes() { return felder_.at(naechstes_++); }

  // The line just read, for the reasons given to the user; fields are counted from 1.
  std::string ort() const { return "Zeile " + std::to_string(pos_); }
  std::string ort(std::size_t nr) const { return ort() + ", Feld " + std::to_string(nr); }

  const std::vector<std::string>& zeilen_;
  std::size_t pos_ = 0;
  std::vector<Feld> felder_;
  std::size_t naechstes_ = 0;
};

Datenblock LiesBlock(const std::vector<std::string>& zeilen, const Anlagendaten& bisher) {
  Leser leser(zeilen);
  Datenblock block;
  block.projekt.daten = bisher;
  for (std::size_t i = 1; i <= kProjekttexte; ++i) block.projekt.persDat[i] = leser.rohzeile();
  Feldzeilen(block.projekt.daten, leser);
  block.zeilen = leser.gelesen();
  return block;
}

}  // namespace

Zeilenergebnis SchreibeDatenblock(const Projekt& projekt) {
  Schreiber s;
  for (int i = 1; i <= kProjekttexte; ++i) {
    s.rohzeile(projekt.persDat[static_cast<std::size_t>(i)], i);
  }
  Feldzeilen(projekt.daten, s);
  return std::move(s).ergebnis();
}

DatenblockErgebnis LeseDatenblock(const std::vector<std::string>& zeilen,
                                  const Anlagendaten& bisher) {
  try {
    return {LiesBlock(zeilen, bisher), {}};
  } catch (const Lesefehler& fehler) {
    return {std::nullopt, fehler.grund};
  } catch (const std::exception&) {
    return {std::nullopt, "Der Datenblock konnte nicht gelesen werden."};
  }
}

Zeilenergebnis SchreibeProjektdatei(const Projekt& projekt, char dezimal) {
  Zeilenergebnis ergebnis = SchreibeDatenblock(projekt);
  if (ergebnis.fehler) return ergebnis;
  BerichtSchreiben(projekt.daten, dezimal, ergebnis.zeilen);
  ergebnis.zeilen.emplace_back(kSchlusszeile);
  return ergebnis;
}

Ladeergebnis LeseProjektdatei(const std::vector<std::string>& zeilen, const Anlagendaten& bisher) {
  try {
    DatenblockErgebnis gelesen = LeseDatenblock(zeilen, bisher);
    if (!gelesen.block) return {std::nullopt, {}, gelesen.fehler};

    Ladeergebnis ergebnis;
    ergebnis.projekt = std::move(gelesen.block->projekt);
    Anlagendaten& daten = ergebnis.projekt->daten;
    if (IstGesetzt(daten.OffeneAnlage)) daten.OffenGefaess = D4751::OffenGefaessInhalt(daten);
    std::size_t zeichen = 0;
    for (std::size_t i = gelesen.block->zeilen; i < zeilen.size(); ++i) {
      zeichen += Zeichenzahl(zeilen[i]) + 2;
      // Checked line by line, so that a huge file is refused before it is copied.
      if (zeichen > kTextteilHoechstens) {
        return {std::nullopt,
                {},
                "Der Textteil ist länger als " + std::to_string(kTextteilHoechstens) +
                    " Zeichen; so viel kann die Anzeige nicht fassen.",
                true};
      }
      ergebnis.text += zeilen[i];
      ergebnis.text += "\r\n";
    }
    return ergebnis;
  } catch (const std::exception&) {
    return {std::nullopt, {}, "Die Datei konnte nicht gelesen werden."};
  }
}

Ladeergebnis ProjektLaden(const std::vector<std::string>& zeilen, Projekt& projekt,
                          std::string& text) {
  Ladeergebnis ergebnis = LeseProjektdatei(zeilen, projekt.daten);
  if (!ergebnis.projekt) return ergebnis;
  // Moves cannot fail, so the two are replaced together or not at all.
  projekt = std::move(*ergebnis.projekt);
  text = std::move(ergebnis.text);
  return ergebnis;
}
