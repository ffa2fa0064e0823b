#include "common/zahlen.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

bool IstZiffer(char c) { return c >= '0' && c <= '9'; }

// Seven significant digits in the shortest general form; the sign is left to the caller.
std::string Betrag(float wert, char dezimal) {
  double betrag = std::fabs(static_cast<double>(wert));
  char puffer[64];
  auto [ende, fehler] =
      std::to_chars(puffer, puffer + sizeof puffer, betrag, std::chars_format::general, 7);
  std::string text(puffer, fehler == std::errc() ? ende : puffer);
  for (char& c : text) {
    if (c == '.') c = dezimal;
  }
  return text;
}

}  // namespace

std::optional<double> ZahlLokal(std::string_view text, char dezimal) {
  std::size_t anfang = text.find_first_not_of(' ');
  if (anfang == std::string_view::npos) return std::nullopt;
  std::size_t ende = text.find_last_not_of(' ');
  std::string_view kern = text.substr(anfang, ende - anfang + 1);

  std::string normal;
  std::size_t i = 0;
  if (kern[0] == '+' || kern[0] == '-') {
    if (kern[0] == '-') normal += '-';
    ++i;
  }
  int ziffern = 0;
  bool trenner = false;
  for (; i < kern.size(); ++i) {
    char c = kern[i];
    if (IstZiffer(c)) {
      normal += c;
      ++ziffern;
    } else if (c == dezimal && !trenner) {
      normal += '.';
      trenner = true;
    } else {
      return std::nullopt;
    }
  }
  if (ziffern == 0) return std::nullopt;
  if (normal.back() == '.') normal.pop_back();
  if (normal.size() > 1 && normal[0] == '-' && normal[1] == '.') normal.insert(1, "0");
  if (normal[0] == '.') normal.insert(0, "0");

  double wert = 0;
  auto [p, fehler] = std::from_chars(normal.data(), normal.data() + normal.size(), wert);
  if (fehler != std::errc() || p != normal.data() + normal.size() || !std::isfinite(wert)) {
    return std::nullopt;
  }
  return wert;
}

bool IstZahl(std::string_view text, char dezimal) { return ZahlLokal(text, dezimal).has_value(); }

double ZahlPunkt(std::string_view text) {
  std::size_t i = text.find_first_not_of(' ');
  if (i == std::string_view::npos) return 0;
  std::string normal;
  if (text[i] == '+' || text[i] == '-') {
    if (text[i] == '-') normal += '-';
    ++i;
  }
  bool ziffern = false;
  bool punkt = false;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (IstZiffer(c)) {
      normal += c;
      ziffern = true;
    } else if (c == '.' && !punkt) {
      normal += '.';
      punkt = true;
    } else {
      break;
    }
  }
  if (!ziffern) return 0;
  if (normal.back() == '.') normal.pop_back();
  std::string ohneVorzeichen = normal[0] == '-' ? normal.substr(1) : normal;
  if (ohneVorzeichen[0] == '.') ohneVorzeichen.insert(0, "0");
  double wert = 0;
  std::from_chars(ohneVorzeichen.data(), ohneVorzeichen.data() + ohneVorzeichen.size(), wert);
  return normal[0] == '-' ? -wert : wert;
}

std::string TextLokal(float wert, char dezimal) {
  std::string text = Betrag(wert, dezimal);
  return wert < 0 ? "-" + text : text;
}

double Runden(double x, int k) {
  double faktor = std::pow(10.0, k);
  return std::floor(x * faktor + 0.5) / faktor;
}

std::string ZahlBericht(float wert, char dezimal) {
  return (wert < 0 ? "-" : " ") + Betrag(wert, dezimal) + " ";
}

std::string ZahlDatei(float wert) { return TextLokal(wert, '.'); }
