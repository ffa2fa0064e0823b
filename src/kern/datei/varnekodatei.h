// The complete project file ("*.varneko"): UTF-8 JSON holding the project texts by name, the kind
// of plant, every input of the form and, for other readers, the results the report shows with
// their units. The program itself reads only texts and inputs and calculates again. The format is
// documented key by key in docs/projektdatei.md.
#pragma once

#include <string>
#include <string_view>

#include "kern/anlagendaten.h"
#include "kern/eingaben.h"
#include "kern/fehlschlag.h"
#include "kern/nachweiseingaben.h"
#include "kern/persdat.h"

// The first two keys of every such file.
inline constexpr std::string_view kVarnekoFormat = "Varneko-Projekt";
inline constexpr int kVarnekoVersion = 1;

// The file extension, without the dot, as the dialogs and the command line compare it (ASCII,
// case-insensitive).
inline constexpr std::string_view kVarnekoEndung = "varneko";

// What a complete project file gives back.
struct GelesenesVarneko {
  PersDat persDat;
  Formeingaben eingaben;
  // What was set in the cross-check window; the defaults where the file holds none (a file of an
  // earlier version, or one whose project kept them).
  Nachweiseingaben nachweis;
  // A German note for the engineer when the file holds keys this version does not know (written
  // by a later version); empty otherwise. The file opens all the same.
  std::string vermerk;
};

// Reads a complete project file: size, UTF-8, JSON, nesting, format name and version, every key's
// type and range (the ranges the input form accepts). All or nothing; nothing is thrown. A refusal
// has kNichtGeladen (or kZuGross) as what did not happen and one German reason that names the key
// and, where the parser knows it, the line.
Ergebnis<GelesenesVarneko> LeseVarneko(std::string_view bytes);

// The bytes of the complete project file: texts, inputs, the inputs of the cross-check window
// where they differ from the defaults, and the results of `ergebnis` (the record after the
// calculation) with their units. Or why it cannot be written (the reason alone).
Ergebnis<std::string> SchreibeVarneko(const PersDat& persDat, const Formeingaben& eingaben,
                                      const Anlagendaten& ergebnis,
                                      const Nachweiseingaben& nachweis = {});
