// What the engineer adds in the cross-check window itself: the cold fill, the heating fluid, the
// least pressure of the heat generator or pump and the vessel chosen from the series. The
// defaults hold for a plant filled with water at 10 °C with no minimum pressure of its own.
#pragma once

#include <optional>

inline constexpr double kFuelltemperatur = 10.0;  // °C of the cold fill unless the engineer says

// The heating fluid: water, or water with a share of glycol against frost.
enum class Medium {
  Wasser,
  Ethylenglykol,
  Propylenglykol,
};

// A size of the vessel series as the engineer chose it: the series names a vessel by its nominal
// size and its pressure rating; several equal ones may stand in parallel.
struct Serienwahl {
  double nenninhalt = 0;  // VN, litres
  double ps = 0;          // PS, bar
  int anzahl = 1;         // equal vessels in parallel

  bool operator==(const Serienwahl&) const = default;
};

struct Nachweiseingaben {
  double fuelltemperatur = kFuelltemperatur;  // °C of the fluid when the plant is filled
  Medium medium = Medium::Wasser;
  // The glycol's share in per cent by volume, as installers state it; unused for water.
  double glykolanteil = 0;
  // pZ, bar: the least pressure the heat generator or the pump needs; nothing when none is named.
  std::optional<double> mindestdruck;
  // The vessel the engineer chose from the series; nothing while none is chosen (the window then
  // goes by its own proposal).
  std::optional<Serienwahl> serienGefaess;

  bool operator==(const Nachweiseingaben&) const = default;
};
