// Help on every screen: F1 asks for the guide to the program, and a "Hilfe" menu asks for the
// guide or for the read-me text. Who shows it is the caller's
// business; the guide is docs/bedienung.md, built into the program.
#pragma once

#include <QString>
#include <functional>

class QWidget;

enum class Hilfethema { Bedienung, LiesMich };

// The guide as Markdown: the text of docs/bedienung.md as it was when the program was built.
QString Bedienungsanleitung();

// Gives the window F1 and the "Hilfe" menu, in its menu bar, or, where its design has none, in a
// bar of its own across the window's top above the design area; `zeigen` runs with the topic
// asked for.
void HilfeAnbieten(QWidget& fenster, std::function<void(Hilfethema)> zeigen);
