#include "project/auslagern4751.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "calc/d4751.h"
#include "common/zahlen.h"
#include "report/spaltenregel.h"
#include "report/speicheransicht4751.h"

namespace {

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

  void zahl(float wert, const char* feld) {
    if (!std::isfinite(wert)) {
      fehlt(std::string("Der Wert von ") + feld + " ist keine endliche Zahl.");
    }
    Zahlpuffer puffer;
    feld_(ZahlDatei(wert, puffer));
  }

  void text(const std::string& wert, const char* feld) {
    if (wert.find_first_of("\"\r\n") != std::string::npos) {
      fehlt(std::string("Der Text von ") + feld +
            " enthält ein Anführungszeichen oder einen Zeilenumbruch.");
    }
    komma_();
    zeile_ += '"';
    zeile_ += wert;
    zeile_ += '"';
  }

  // A field without any content: the line then ends in a comma.
  void leer() { feld_({}); }

  void zeilenende() {
    // The line buffer keeps its room; the finished line is copied out at its own length.
    zeilen_.emplace_back(zeile_);
    zeile_.clear();
    erstesFeld_ = true;
  }

  void fehlt(std::string grund) {
    if (!fehler_) fehler_ = std::move(grund);
  }

  Zeilenergebnis ergebnis() && {
    if (fehler_) return {{}, std::move(fehler_)};
    return {std::move(zeilen_), std::nullopt};
  }

 private:
  static constexpr std::size_t kZeilenVorab = 24;
  static constexpr std::size_t kBreiteVorab = 128;

  void komma_() {
    if (!erstesFeld_) zeile_ += ',';
    erstesFeld_ = false;
  }

  void feld_(std::string_view inhalt) {
    komma_();
    zeile_ += inhalt;
  }

  std::vector<std::string> zeilen_;
  std::string zeile_;
  bool erstesFeld_ = true;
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

  std::vector<Feld> feldzeile(std::size_t anzahl) {
    const std::string& zeile = rohzeile();
    std::vector<Feld> felder;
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
      felder.push_back(std::move(feld));
      if (felder.size() > anzahl) break;
      if (i >= zeile.size()) break;
      ++i;  // the comma
    }
    if (felder.size() != anzahl) {
      throw Lesefehler{ort() + (felder.size() > anzahl ? " hat mehr als " : " hat weniger als ") +
                       std::to_string(anzahl) + " Felder."};
    }
    return felder;
  }

  float zahl(const Feld& feld, std::size_t nr) const {
    if (feld.zitiert) {
      throw Lesefehler{ort(nr) + ": hier muss eine Zahl stehen, kein Text."};
    }
    if (!IstDateizahl(feld.text)) throw Lesefehler{ort(nr) + " ist keine Zahl."};
    // from_chars takes no plus sign.
    std::string_view ziffern = feld.text;
    if (ziffern.front() == '+') ziffern.remove_prefix(1);
    float wert = 0;
    auto [ende, fehler] = std::from_chars(ziffern.data(), ziffern.data() + ziffern.size(), wert);
    if (fehler != std::errc() || ende != ziffern.data() + ziffern.size() || !std::isfinite(wert)) {
      throw Lesefehler{ort(nr) +
                       ": die Zahl ist für eine Gleitkommazahl einfacher Genauigkeit"
                       " zu groß oder zu klein."};
    }
    return wert;
  }

  std::string text(const Feld& feld, std::size_t nr) const {
    if (!feld.zitiert) {
      throw Lesefehler{ort(nr) + ": hier muss ein Text in Anführungszeichen stehen."};
    }
    return feld.text;
  }

  std::size_t gelesen() const { return pos_; }

 private:
  // The line just read, for the reasons given to the user.
  std::string ort() const { return "Zeile " + std::to_string(pos_); }
  std::string ort(std::size_t nr) const { return ort() + ", Feld " + std::to_string(nr); }

  const std::vector<std::string>& zeilen_;
  std::size_t pos_ = 0;
};

Datenblock LiesBlock(const std::vector<std::string>& zeilen, const Anlagendaten& bisher) {
  Leser leser(zeilen);
  Datenblock block;
  block.daten = bisher;
  Anlagendaten& d = block.daten;

  for (int i = 1; i <= kProjekttexte; ++i) {
    block.persDat[static_cast<std::size_t>(i)] = leser.rohzeile();
  }

  auto flags = leser.feldzeile(4);
  d.OffeneAnlage = leser.text(flags[0], 1);
  d.FesteBrennstoffe = leser.text(flags[1], 2);
  d.IndirekteBeheizung = leser.text(flags[2], 3);
  // An unset valve flag is written as nothing at all.
  d.HochhubVentil = (!flags[3].zitiert && flags[3].text.empty()) ? "" : leser.text(flags[3], 4);

  auto anteile = leser.feldzeile(kFlaechenarten);
  for (std::size_t i = 0; i < anteile.size(); ++i) {
    d.Anteil[i + 1] = leser.zahl(anteile[i], i + 1);
  }

  auto stufe = leser.feldzeile(1);
  float index = leser.zahl(stufe[0], 1);
  if (index < 1 || index > kTemperaturstufen || index != std::floor(index)) {
    throw Lesefehler{"Zeile " + std::to_string(leser.gelesen()) +
                     ": die Temperaturstufe muss eine ganze Zahl von 1 bis 9 sein."};
  }
  d.TempIndex = static_cast<std::int16_t>(index);

  auto w = leser.feldzeile(14);
  d.Leistung = leser.zahl(w[0], 1);
  d.Wasserinhalt = leser.zahl(w[1], 2);
  d.HoechstTemperatur = leser.zahl(w[2], 3);
  d.Ausdehnvolumen = leser.zahl(w[3], 4);
  d.AnfangsdruckM = leser.zahl(w[4], 5);
  d.Vordruck = leser.zahl(w[5], 6);
  d.KatalogGefaess = leser.zahl(w[6], 7);
  d.Ausdehnung[static_cast<std::size_t>(d.TempIndex)] = leser.zahl(w[7], 8);
  d.Druckfaktor = leser.zahl(w[8], 9);
  d.Betriebsdruck = leser.zahl(w[9], 10);
  d.AbblasedruckSV = leser.zahl(w[10], 11);
  d.Abblaseleistung = leser.zahl(w[11], 12);
  d.HochhubDN = leser.text(w[12], 13);
  d.MembranDN = leser.text(w[13], 14);

  if (IstGesetzt(d.OffeneAnlage)) {
    auto o = leser.feldzeile(5);
    d.SichVorlaufDN = leser.zahl(o[0], 1);
    d.SichRuecklaufDN = leser.zahl(o[1], 2);
    d.ZuluftQuerschnitt = leser.zahl(o[2], 3);
    d.ZuluftSeite1 = leser.zahl(o[3], 4);
    d.ZuluftSeite2 = leser.zahl(o[4], 5);
  }

  auto z = leser.feldzeile(3);
  d.ZuluftQuerschnitt = leser.zahl(z[0], 1);
  d.ZuluftSeite1 = leser.zahl(z[1], 2);
  d.ZuluftSeite2 = leser.zahl(z[2], 3);

  block.zeilen = leser.gelesen();
  return block;
}

}  // namespace

std::vector<std::string> TeileZeilen(std::string_view bytes) {
  std::vector<std::string> zeilen;
  std::size_t anfang = 0;
  while (anfang < bytes.size()) {
    const std::size_t lf = bytes.find('\n', anfang);
    std::size_t ende = lf == std::string_view::npos ? bytes.size() : lf;
    const std::size_t naechste = lf == std::string_view::npos ? bytes.size() : lf + 1;
    if (lf != std::string_view::npos && ende > anfang && bytes[ende - 1] == '\r') --ende;
    zeilen.emplace_back(bytes.substr(anfang, ende - anfang));
    anfang = naechste;
  }
  return zeilen;
}

Zeilenergebnis SchreibeDatenblock(const Anlagendaten& d, const PersDat& persDat) {
  Schreiber s;
  for (int i = 1; i <= kProjekttexte; ++i) {
    s.rohzeile(persDat[static_cast<std::size_t>(i)], i);
  }

  s.text(d.OffeneAnlage, "OffeneAnlage");
  s.text(d.FesteBrennstoffe, "FesteBrennstoffe");
  s.text(d.IndirekteBeheizung, "IndirekteBeheizung");
  if (IstGesetzt(d.HochhubVentil)) {
    s.text(d.HochhubVentil, "HochhubVentil");
  } else {
    s.leer();
  }
  s.zeilenende();

  for (int i = 1; i <= kFlaechenarten; ++i) s.zahl(d.Anteil[static_cast<std::size_t>(i)], "Anteil");
  s.zeilenende();

  // A file without a valid temperature step could not be loaded again.
  float ausdehnung = 0;
  if (d.TempIndex < 1 || d.TempIndex > kTemperaturstufen) {
    s.fehlt("Die Temperaturstufe " + std::to_string(d.TempIndex) +
            " liegt nicht zwischen 1 und 9; es wurde noch nichts berechnet.");
  } else {
    ausdehnung = d.Ausdehnung[static_cast<std::size_t>(d.TempIndex)];
  }
  s.zahl(static_cast<float>(d.TempIndex), "TempIndex");
  s.zeilenende();

  s.zahl(d.Leistung, "Leistung");
  s.zahl(d.Wasserinhalt, "Wasserinhalt");
  s.zahl(d.HoechstTemperatur, "HoechstTemperatur");
  s.zahl(d.Ausdehnvolumen, "Ausdehnvolumen");
  s.zahl(d.AnfangsdruckM, "AnfangsdruckM");
  s.zahl(d.Vordruck, "Vordruck");
  s.zahl(d.KatalogGefaess, "KatalogGefaess");
  s.zahl(ausdehnung, "Ausdehnung");
  s.zahl(d.Druckfaktor, "Druckfaktor");
  s.zahl(d.Betriebsdruck, "Betriebsdruck");
  s.zahl(d.AbblasedruckSV, "AbblasedruckSV");
  s.zahl(d.Abblaseleistung, "Abblaseleistung");
  s.text(d.HochhubDN, "HochhubDN");
  s.text(d.MembranDN, "MembranDN");
  s.zeilenende();

  if (IstGesetzt(d.OffeneAnlage)) {
    s.zahl(d.SichVorlaufDN, "SichVorlaufDN");
    s.zahl(d.SichRuecklaufDN, "SichRuecklaufDN");
    s.zahl(d.ZuluftQuerschnitt, "ZuluftQuerschnitt");
    s.zahl(d.ZuluftSeite1, "ZuluftSeite1");
    s.zahl(d.ZuluftSeite2, "ZuluftSeite2");
    s.zeilenende();
  }

  s.zahl(d.ZuluftQuerschnitt, "ZuluftQuerschnitt");
  s.zahl(d.ZuluftSeite1, "ZuluftSeite1");
  s.zahl(d.ZuluftSeite2, "ZuluftSeite2");
  s.zeilenende();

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

Zeilenergebnis SchreibeProjektdatei(const Anlagendaten& daten, const PersDat& persDat,
                                    char dezimal) {
  Zeilenergebnis ergebnis = SchreibeDatenblock(daten, persDat);
  if (ergebnis.fehler) return ergebnis;
  BerichtSchreiben(daten, dezimal, ergebnis.zeilen);
  ergebnis.zeilen.emplace_back(kSchlusszeile);
  return ergebnis;
}

Ladeergebnis LeseProjektdatei(const std::vector<std::string>& zeilen, const Anlagendaten& bisher) {
  try {
    DatenblockErgebnis gelesen = LeseDatenblock(zeilen, bisher);
    if (!gelesen.block) return {std::nullopt, gelesen.fehler};

    Projekt projekt{std::move(gelesen.block->persDat), std::move(gelesen.block->daten), {}};
    if (IstGesetzt(projekt.daten.OffeneAnlage)) {
      projekt.daten.OffenGefaess = D4751::OffenGefaessInhalt(projekt.daten);
    }
    std::size_t zeichen = 0;
    for (std::size_t i = gelesen.block->zeilen; i < zeilen.size(); ++i) {
      zeichen += Zeichenzahl(zeilen[i]) + 2;
      // Checked line by line, so that a huge file is refused before it is copied.
      if (zeichen > kTextteilHoechstens) {
        return {std::nullopt,
                "Der Textteil ist länger als " + std::to_string(kTextteilHoechstens) +
                    " Zeichen; so viel kann die Anzeige nicht fassen.",
                true};
      }
      projekt.text += zeilen[i];
      projekt.text += "\r\n";
    }
    return {std::move(projekt), {}};
  } catch (const std::exception&) {
    return {std::nullopt, "Die Datei konnte nicht gelesen werden."};
  }
}

Ladeergebnis ProjektLaden(const std::vector<std::string>& zeilen, Anlagendaten& daten,
                          PersDat& persDat, std::string& text) {
  Ladeergebnis ergebnis = LeseProjektdatei(zeilen, daten);
  if (!ergebnis.projekt) return ergebnis;
  // Moves cannot fail, so the three are replaced together or not at all.
  daten = std::move(ergebnis.projekt->daten);
  persDat = std::move(ergebnis.projekt->persDat);
  text = std::move(ergebnis.projekt->text);
  return ergebnis;
}
