// One project: the project texts of the project sheet and the plant record. The application
// object holds the one project of a run; screens and commands get it as one value.
#pragma once

#include "kern/anlagendaten.h"
#include "kern/persdat.h"

struct Projekt {
  PersDat persDat;
  Anlagendaten daten;

  bool operator==(const Projekt&) const = default;
};
