// One project: the project texts of the project sheet, the plant record, where they are known
// the inputs of the form, and what was set in the cross-check window. The application object
// holds the one project of a run; screens and commands get it as one value.
#pragma once

#include <optional>

#include "kern/anlagendaten.h"
#include "kern/eingaben.h"
#include "kern/nachweiseingaben.h"
#include "kern/persdat.h"

struct Projekt {
  PersDat persDat;
  Anlagendaten daten;
  // Typed in this run or read from a complete project file; none for an old file's data block.
  std::optional<Formeingaben> eingaben = std::nullopt;
  // What the engineer set in the cross-check window during this run.
  Nachweiseingaben nachweis = {};

  bool operator==(const Projekt&) const = default;
};
