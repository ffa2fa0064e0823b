// A calculated closed plant with the diaphragm valve, as the report and project file tests
// start from it. Every printed and saved value differs from the others, so a value in the wrong
// place shows.
#pragma once

#include "kern/projekt.h"

inline Anlagendaten BeispielAnlage() {
  Anlagendaten d;
  d.Anteil = {0.0f, 60.0f, 0.0f, 20.0f, 20.0f, 0.0f};
  d.Wasserinhalt = 1200.0f;
  d.Leistung = 51.37f;
  d.HoechstTemperatur = 90.0f;
  d.TempIndex = 6;
  d.Ausdehnung = kAusdehnung;
  d.Ausdehnvolumen = 42.7f;
  d.AnfangsdruckM = 12.5f;
  d.KatalogGefaess = 140.0f;
  d.Druckfaktor = 0.42f;
  d.Betriebsdruck = 2.2f;
  d.Vordruck = 1.3f;
  d.AbblasedruckSV = 3.0f;
  d.Abblaseleistung = 1724.138f;
  d.HochhubDN = "32/50";
  d.MembranDN = "20/25";
  d.OffenGefaess = 95.0f;
  d.SichVorlaufDN = 25.0f;
  d.SichRuecklaufDN = 20.0f;
  d.ZuluftQuerschnitt = 300.0f;
  d.ZuluftSeite1 = 12.3f;
  d.ZuluftSeite2 = 24.4f;
  // Fields the report and the file leave alone.
  d.Hoehe = 12.5f;
  d.Vorlauf = 90.0f;
  d.Ruecklauf = 70.0f;
  d.Abblasedruck = 3.0f;
  d.Korrekturfaktor = 1.0f;
  return d;
}

inline PersDat BeispielTexte() {
  return {"",        "00042",       "Meier",        "12.03.2024",
          "Schulz",  "Anna",        "Hauptstr. 5",  "12345 Berlin",
          "030 123", "Baustraße 1", "12345 Berlin", "030 456"};
}

inline Projekt BeispielProjekt() { return {BeispielTexte(), BeispielAnlage()}; }
