// Why something did not happen, in one shape from the core up to the message box and the command
// line: a step that gives nothing back returns `std::optional<Fehlschlag>` (nothing when it
// completed), a step that gives a value returns `Ergebnis<T>` (the value, or why there is none).
#pragma once

#include <optional>
#include <string>
#include <utility>

struct Fehlschlag {
  // What did not happen, as the engineer asked for it ("Die Datei kann nicht geladen werden.");
  // empty where only the caller knows (the core's inner steps give just the reason).
  std::string was;
  // Why, in German; it may name a file or a line, and it may span lines.
  std::string grund;

  // Both in one line, as the command line says it.
  std::string zeile() const {
    if (grund.empty()) return was;
    // "Datei\nGrund" reads as "Datei: Grund" on one line.
    std::string einzeilig = grund;
    for (auto pos = einzeilig.find('\n'); pos != std::string::npos;
         pos = einzeilig.find('\n', pos)) {
      einzeilig.replace(pos, 1, ": ");
    }
    return was.empty() ? einzeilig : was + ' ' + einzeilig;
  }
};

// A value, or the reason why there is none.
template <class T>
class Ergebnis {
 public:
  Ergebnis(T wert) : wert_(std::move(wert)) {}  // NOLINT: a value is a result
  Ergebnis(Fehlschlag fehlschlag) : fehlschlag_(std::move(fehlschlag)) {}  // NOLINT: so is a reason

  explicit operator bool() const { return wert_.has_value(); }
  T& operator*() & { return *wert_; }
  const T& operator*() const& { return *wert_; }
  T&& operator*() && { return std::move(*wert_); }
  T* operator->() { return &*wert_; }
  const T* operator->() const { return &*wert_; }

  // Why there is no value; empty texts while there is one.
  const Fehlschlag& fehlschlag() const { return fehlschlag_; }
  // The reason alone, as an inner step gives it.
  const std::string& grund() const { return fehlschlag_.grund; }

 private:
  std::optional<T> wert_;
  Fehlschlag fehlschlag_;
};
