#!/usr/bin/env python3
"""Copies a TrueType font under another family name (the 'name' table's family, full and
PostScript names), for the suites under wine: Qt's offscreen platform on Windows reads the fonts
of one folder and knows no aliases, so the Liberation faces are given the names of the Windows
families they match metrically. Standard library only.

    schriftnamen.py QUELLE.ttf ZIEL.ttf "Neue Familie"
"""
import struct
import sys


def pruefsumme(daten):
    daten += b"\0" * (-len(daten) % 4)
    return sum(struct.unpack(">%dL" % (len(daten) // 4), daten)) & 0xFFFFFFFF


def neue_namen(tabelle, familie):
    _, anzahl, ablage = struct.unpack(">HHH", tabelle[:6])
    stil = None
    saetze = []
    for i in range(anzahl):
        plattform, kodierung, sprache, nummer, laenge, versatz = struct.unpack(
            ">HHHHHH", tabelle[6 + 12 * i:18 + 12 * i])
        text = tabelle[ablage + versatz:ablage + versatz + laenge]
        saetze.append([plattform, kodierung, sprache, nummer, text])
        if nummer == 2 and plattform == 3:
            stil = text.decode("utf-16-be")
    if stil is None:
        raise SystemExit("no style name in the font")
    voll = familie if stil == "Regular" else familie + " " + stil
    neu = {1: familie, 4: voll, 6: voll.replace(" ", ""), 16: familie}
    ergebnis = []
    for plattform, kodierung, sprache, nummer, text in saetze:
        if nummer in neu:
            kodierung_text = "utf-16-be" if plattform in (0, 3) else "mac_roman"
            text = neu[nummer].encode(kodierung_text)
        ergebnis.append((plattform, kodierung, sprache, nummer, text))
    ergebnis.sort(key=lambda s: s[:4])
    kopf = struct.pack(">HHH", 0, len(ergebnis), 6 + 12 * len(ergebnis))
    saetze_bytes = b""
    speicher = b""
    for plattform, kodierung, sprache, nummer, text in ergebnis:
        saetze_bytes += struct.pack(">HHHHHH", plattform, kodierung, sprache, nummer,
                                    len(text), len(speicher))
        speicher += text
    return kopf + saetze_bytes + speicher


def main(quelle, ziel, familie):
    daten = open(quelle, "rb").read()
    version, anzahl = struct.unpack(">LH", daten[:6])
    tabellen = {}
    for i in range(anzahl):
        kennung, _, versatz, laenge = struct.unpack(">4sLLL", daten[12 + 16 * i:28 + 16 * i])
        tabellen[kennung] = bytearray(daten[versatz:versatz + laenge])
    tabellen[b"name"] = bytearray(neue_namen(bytes(tabellen[b"name"]), familie))
    tabellen[b"head"][8:12] = b"\0\0\0\0"
    kennungen = sorted(tabellen)
    suche = 1
    while suche * 2 <= len(kennungen):
        suche *= 2
    stufen = suche.bit_length() - 1
    kopf = struct.pack(">LHHHH", version, len(kennungen), suche * 16, stufen,
                       len(kennungen) * 16 - suche * 16)
    verzeichnis = b""
    rumpf = b""
    versatz = 12 + 16 * len(kennungen)
    for kennung in kennungen:
        tabelle = bytes(tabellen[kennung])
        verzeichnis += struct.pack(">4sLLL", kennung, pruefsumme(tabelle), versatz + len(rumpf),
                                   len(tabelle))
        rumpf += tabelle + b"\0" * (-len(tabelle) % 4)
    schrift = bytearray(kopf + verzeichnis + rumpf)
    kopf_versatz = struct.unpack(">L", verzeichnis[16 * kennungen.index(b"head") + 8:][:4])[0]
    anpassung = (0xB1B0AFBA - pruefsumme(bytes(schrift))) & 0xFFFFFFFF
    schrift[kopf_versatz + 8:kopf_versatz + 12] = struct.pack(">L", anpassung)
    open(ziel, "wb").write(bytes(schrift))


if __name__ == "__main__":
    main(*sys.argv[1:4])
