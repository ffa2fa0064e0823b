#include "kern/bericht/einbautenfaelle.h"

std::vector<int> Einbautenfaelle(const Anlagendaten& daten) {
  const bool offen = IstGesetzt(daten.OffeneAnlage);
  const bool fest = IstGesetzt(daten.FesteBrennstoffe);
  const bool indirekt = IstGesetzt(daten.IndirekteBeheizung);
  const bool hochhub = IstGesetzt(daten.HochhubVentil);
  const bool gewoehnlich = !offen && !fest && !indirekt;

  std::vector<int> reihen;
  if (gewoehnlich && hochhub) reihen.push_back(1);
  if (gewoehnlich && !hochhub) reihen.push_back(2);
  if (offen) reihen.push_back(3);
  if (fest && hochhub) reihen.push_back(4);
  if (fest && !hochhub) reihen.push_back(5);
  if (indirekt && hochhub) reihen.push_back(6);
  if (indirekt && !hochhub) reihen.push_back(7);
  return reihen;
}
