#include "kern/rechnung/medium.h"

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
