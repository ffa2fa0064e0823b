// The heating fluid of a closed plant and how much it expands between the cold fill and the
// highest operating temperature, for water from IAPWS-IF97.
#pragma once

// The specific volume of liquid water in m³/kg at `megapascal` and `kelvin` (IAPWS-IF97,
// region 1: 273.15 K to 623.15 K, from the saturation pressure up to 100 MPa).
double SpezifischesVolumenWasser(double megapascal, double kelvin);

// The density of liquid water in kg/m³ at `bar` absolute and `celsius`.
double DichteWasser(double bar, double celsius);

// Water's expansion from `fuell` to `hoechst` °C, both at `bar` absolute:
// n = ρ(fuell) / ρ(hoechst) − 1.
double AusdehnungDesWassers(double bar, double fuell, double hoechst);
