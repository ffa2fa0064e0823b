// What the command line answers (help, version, the messages of --pdf), written to standard output
// or standard error. On Windows it reaches the console the program was started from, although the
// program has no console of its own.
#pragma once

class QString;

enum class Kanal { Ausgabe, Fehler };

// Writes `text` to standard output (Ausgabe) or standard error (Fehler).
void Schreibe(Kanal kanal, const QString& text);
