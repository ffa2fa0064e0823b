#include "kern/rechnung/medium.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

struct Glied {
  int i;
  int j;
  double n;
};

// IAPWS, "Revised Release on the IAPWS Industrial Formulation 1997 for the Thermodynamic
// Properties of Water and Steam" (IAPWS R7-97(2012)), Table 2: the coefficients and exponents of
// the dimensionless Gibbs free energy of region 1, γ = Σ n · (7.1 − π)^I · (τ − 1.222)^J.
constexpr std::array<Glied, 34> kBereich1 = {{
    {0, -2, 0.14632971213167},        {0, -1, -0.84548187169114},
    {0, 0, -0.37563603672040e1},      {0, 1, 0.33855169168385e1},
    {0, 2, -0.95791963387872},        {0, 3, 0.15772038513228},
    {0, 4, -0.16616417199501e-1},     {0, 5, 0.81214629983568e-3},
    {1, -9, 0.28319080123804e-3},     {1, -7, -0.60706301565874e-3},
    {1, -1, -0.18990068218419e-1},    {1, 0, -0.32529748770505e-1},
    {1, 1, -0.21841717175414e-1},     {1, 3, -0.52838357969930e-4},
    {2, -3, -0.47184321073267e-3},    {2, 0, -0.30001780793026e-3},
    {2, 1, 0.47661393906987e-4},      {2, 3, -0.44141845330846e-5},
    {2, 17, -0.72694996297594e-15},   {3, -4, -0.31679644845054e-4},
    {3, 0, -0.28270797985312e-5},     {3, 6, -0.85205128120103e-9},
    {4, -5, -0.22425281908000e-5},    {4, -2, -0.65171222895601e-6},
    {4, 10, -0.14341729937924e-12},   {5, -8, -0.40516996860117e-6},
    {8, -11, -0.12734301741641e-8},   {8, -6, -0.17424871230634e-9},
    {21, -29, -0.68762131295531e-18}, {23, -31, 0.14478307828521e-19},
    {29, -38, 0.26335781662795e-22},  {30, -39, -0.11947622640071e-22},
    {31, -40, 0.18228094581404e-23},  {32, -41, -0.93537087292458e-25},
}};

// The reducing pressure and temperature of region 1 and the specific gas constant of the same
// release (p* = 16.53 MPa, T* = 1386 K, R = 0.461526 kJ/(kg K)).
constexpr double kBezugsdruck = 16.53;
constexpr double kBezugstemperatur = 1386.0;
constexpr double kGaskonstante = 0.461526;

constexpr double kNullpunkt = 273.15;  // K at 0 °C

// ASHRAE Handbook — Fundamentals (inch-pound edition), chapter "Secondary Coolants (Brines)":
// density of aqueous solutions of ethylene glycol in lb/ft³, by volume per cent of glycol, from
// 30 °F to 250 °F in steps of 10 °F; the columns 10 % to 60 %, as reproduced in Viega's radiant
// design manual IM-PR 566442 1114, table 5-16 ("©ASHRAE Fundamentals").
constexpr double kTabelleVonF = 30.0;
constexpr double kTabelleSchrittF = 10.0;
constexpr double kAnteilSchritt = 10.0;
constexpr double kPfundProKubikfuss = 16.018463;  // kg/m³ per lb/ft³
constexpr std::array<std::array<double, 6>, 23> kEthylenglykol = {{
    {64.75, 65.76, 66.70, 67.59, 68.44, 69.25},  //  30 °F
    {63.61, 64.66, 65.66, 66.59, 67.47, 68.31},  //  40 °F
    {63.52, 64.56, 65.55, 66.47, 67.34, 68.17},  //  50 °F
    {63.42, 64.45, 65.43, 66.34, 67.20, 68.02},  //  60 °F
    {63.31, 64.33, 65.30, 66.20, 67.05, 67.86},  //  70 °F
    {63.19, 64.21, 65.17, 66.05, 66.90, 67.69},  //  80 °F
    {63.07, 64.07, 65.02, 65.90, 66.73, 67.51},  //  90 °F
    {62.93, 63.93, 64.86, 65.73, 66.55, 67.32},  // 100 °F
    {62.79, 63.77, 64.70, 65.56, 66.37, 67.13},  // 110 °F
    {62.63, 63.61, 64.52, 65.37, 66.17, 66.92},  // 120 °F
    {62.47, 63.43, 64.34, 65.18, 65.97, 66.71},  // 130 °F
    {62.30, 63.25, 64.15, 64.98, 65.75, 66.48},  // 140 °F
    {62.11, 63.06, 63.95, 64.76, 65.53, 66.25},  // 150 °F
    {61.92, 62.86, 63.73, 64.54, 65.30, 66.00},  // 160 °F
    {61.72, 62.64, 63.51, 64.31, 65.05, 65.75},  // 170 °F
    {61.51, 62.42, 63.28, 64.07, 64.80, 65.49},  // 180 °F
    {61.29, 62.19, 63.04, 63.82, 64.54, 65.21},  // 190 °F
    {61.06, 61.95, 62.79, 63.56, 64.27, 64.93},  // 200 °F
    {60.82, 61.71, 62.53, 63.29, 63.99, 64.64},  // 210 °F
    {60.57, 61.45, 62.27, 63.01, 63.70, 64.34},  // 220 °F
    {60.31, 61.18, 61.99, 62.72, 63.40, 64.03},  // 230 °F
    {60.05, 60.90, 61.70, 62.43, 63.10, 63.71},  // 240 °F
    {59.77, 60.62, 61.40, 62.12, 62.78, 63.39},  // 250 °F
}};

}  // namespace

double SpezifischesVolumenWasser(double megapascal, double kelvin) {
  const double pi = megapascal / kBezugsdruck;
  const double tau = kBezugstemperatur / kelvin;
  // v = (R T / p) · π · γπ, with γπ the derivative of γ by π.
  double gammaPi = 0;
  for (const Glied& g : kBereich1) {
    gammaPi += -g.n * g.i * std::pow(7.1 - pi, g.i - 1) * std::pow(tau - 1.222, g.j);
  }
  // R in kJ/(kg K) over p in MPa gives dm³/kg; a thousandth of that is m³/kg.
  return kGaskonstante * kelvin / megapascal * pi * gammaPi / 1000;
}

double DichteWasser(double bar, double celsius) {
  return 1 / SpezifischesVolumenWasser(bar / 10, celsius + kNullpunkt);
}

double AusdehnungDesWassers(double bar, double fuell, double hoechst) {
  return DichteWasser(bar, fuell) / DichteWasser(bar, hoechst) - 1;
}

std::optional<double> DichteEthylenglykol(double prozent, double celsius) {
  const double fahrenheit = celsius * 9 / 5 + 32;
  const double zeile = (fahrenheit - kTabelleVonF) / kTabelleSchrittF;
  const double spalte = (prozent - kEthylenglykolVon) / kAnteilSchritt;
  const double letzteZeile = static_cast<double>(kEthylenglykol.size() - 1);
  const double letzteSpalte = static_cast<double>(kEthylenglykol[0].size() - 1);
  // A hundredth of a kelvin of slack for the ends as the window names them in °C.
  if (!(zeile >= -1e-3 && zeile <= letzteZeile + 1e-3 && spalte >= 0 && spalte <= letzteSpalte)) {
    return std::nullopt;
  }
  const double z = std::clamp(zeile, 0.0, letzteZeile);
  // Linear in temperature and share between the four neighbours.
  const auto z0 = static_cast<std::size_t>(std::min(std::floor(z), letzteZeile - 1));
  const auto s0 = static_cast<std::size_t>(std::min(std::floor(spalte), letzteSpalte - 1));
  const double fz = z - static_cast<double>(z0);
  const double fs = spalte - static_cast<double>(s0);
  const auto& t = kEthylenglykol;
  const double unten = t[z0][s0] + fs * (t[z0][s0 + 1] - t[z0][s0]);
  const double oben = t[z0 + 1][s0] + fs * (t[z0 + 1][s0 + 1] - t[z0 + 1][s0]);
  return (unten + fz * (oben - unten)) * kPfundProKubikfuss;
}
