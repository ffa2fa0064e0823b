// The heating fluid of a closed plant and how much it expands between the cold fill and the
// highest operating temperature, for water from IAPWS-IF97 and for water with ethylene glycol
// from the published table of its density.
#pragma once

#include <optional>

// The specific volume of liquid water in m³/kg at `megapascal` and `kelvin` (IAPWS-IF97,
// region 1: 273.15 K to 623.15 K, from the saturation pressure up to 100 MPa).
double SpezifischesVolumenWasser(double megapascal, double kelvin);

// The density of liquid water in kg/m³ at `bar` absolute and `celsius`.
double DichteWasser(double bar, double celsius);

// Water's expansion from `fuell` to `hoechst` °C, both at `bar` absolute:
// n = ρ(fuell) / ρ(hoechst) − 1.
double AusdehnungDesWassers(double bar, double fuell, double hoechst);

// The density of water with ethylene glycol in kg/m³ at `celsius`, for a share of `prozent` per
// cent by volume, interpolated in the published table; nothing outside the table (10 to 60 %,
// −1.1 to 121.1 °C).
std::optional<double> DichteEthylenglykol(double prozent, double celsius);

// The ends of that table, as the window names them.
inline constexpr double kEthylenglykolVon = 10.0;    // % by volume
inline constexpr double kEthylenglykolBis = 60.0;    // % by volume
inline constexpr double kEthylenglykolTmin = -1.1;   // °C (30 °F)
inline constexpr double kEthylenglykolTmax = 121.1;  // °C (250 °F)
