// Help on every screen: F1 asks for the guide to the program, and a screen with a menu bar gets a
// "Hilfe" menu that asks for the guide or for the read-me text. Who shows it is the caller's
// business; the guide is docs/bedienung.md, built into the program.
#pragma once

#include <QString>
#include <functional>

class QWidget;

enum class Hilfethema { Bedienung, LiesMich };

// The guide as Markdown: the text of docs/bedienung.md as it was when the program was built.
QString Bedienungsanleitung();

// Gives the window F1 and, where it has a menu bar, the "Hilfe" menu; `zeigen` runs with the
// topic asked for.
void HilfeAnbieten(QWidget& fenster, std::function<void(Hilfethema)> zeigen);
