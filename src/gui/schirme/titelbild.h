// The title page's picture: a schematic of a hot-water heating plant with the safety equipment the
// program works out, 584 x 406 device-independent pixels.
#pragma once

#include <QImage>

inline constexpr int kTitelbildBreite = 584;
inline constexpr int kTitelbildHoehe = 406;

// Drawn for a screen with the given device pixel ratio, so it stays sharp when scaled.
QImage Titelbild(qreal pixelfaktor = 1.0);
