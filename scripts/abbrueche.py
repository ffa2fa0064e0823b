#!/usr/bin/env python3
"""Kills PDF exports of the built program at random moments and counts what they leave.

    python3 scripts/abbrueche.py [--laeufe N] [--ordner DIR] [--programm build/src/programm/varneko]

Every run writes the report of a sample project into DIR/Bericht.pdf over an old file and is
killed (SIGKILL) at a random moment within the time a whole export takes. After each kill the
target must be the old file or a complete PDF; every other new entry in DIR is a leftover. After
all runs, one export runs to its end and must leave nothing but the target. DIR defaults to a
fresh folder under /tmp; give the mount point of a FAT image to try a USB stick's file system.
Takes about a second per run; not part of the test command.
"""
import argparse
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HIER = os.path.dirname(os.path.abspath(__file__))
WURZEL = os.path.dirname(HIER)


def umgebung():
    env = dict(os.environ)
    for name in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
        env.pop(name, None)
    return env


def ganz(pfad):
    with open(pfad, "rb") as f:
        inhalt = f.read()
    return inhalt.startswith(b"%PDF-") and inhalt.rstrip().endswith(b"%%EOF")


def main():
    teile = argparse.ArgumentParser()
    teile.add_argument("--laeufe", type=int, default=200)
    teile.add_argument("--ordner")
    teile.add_argument("--programm", default=os.path.join(WURZEL, "build/src/programm/varneko"))
    teile.add_argument("--samen", type=int, default=4751)
    a = teile.parse_args()
    random.seed(a.samen)

    ordner = a.ordner or tempfile.mkdtemp(prefix="abbrueche-")
    projekt = os.path.join(ordner, "Projekt.TXT")
    shutil.copyfile(os.path.join(WURZEL, "tests/support/dateien/geschlossen_hochhub.TXT"), projekt)
    ziel = os.path.join(ordner, "Bericht.pdf")
    befehl = [a.programm, "--pdf", ziel, projekt]
    bekannt = {"Projekt.TXT", "Bericht.pdf"}

    anfang = time.monotonic()
    subprocess.run(befehl, env=umgebung(), check=True)
    dauer = time.monotonic() - anfang

    alt = b"alter Inhalt"
    kaputt = 0
    mit_rest = 0
    for _ in range(a.laeufe):
        with open(ziel, "wb") as f:
            f.write(alt)
        lauf = subprocess.Popen(befehl, env=umgebung())
        time.sleep(random.uniform(0, dauer * 1.1))
        lauf.send_signal(signal.SIGKILL)
        lauf.wait()
        with open(ziel, "rb") as f:
            inhalt = f.read()
        if inhalt != alt and not ganz(ziel):
            kaputt += 1
        reste = [n for n in os.listdir(ordner) if n not in bekannt]
        if reste:
            mit_rest += 1
    vorher = [n for n in os.listdir(ordner) if n not in bekannt]
    subprocess.run(befehl, env=umgebung(), check=True)
    nachher = [n for n in os.listdir(ordner) if n not in bekannt]

    print(f"Ordner {ordner}: {a.laeufe} Exporte abgebrochen (ein ganzer dauert {dauer:.2f} s)")
    print(f"  Ziel weder alt noch ganz: {kaputt}")
    print(f"  Läufe, nach denen etwas übrig war: {mit_rest}")
    print(f"  Übrig vor dem nächsten ganzen Export: {len(vorher)} {sorted(vorher)[:5]}")
    print(f"  Übrig danach: {len(nachher)} {sorted(nachher)[:5]}")
    if not a.ordner:
        shutil.rmtree(ordner)
    return 1 if kaputt or nachher else 0


if __name__ == "__main__":
    sys.exit(main())
