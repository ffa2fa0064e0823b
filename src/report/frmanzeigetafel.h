// The result page "Zeigen": the report drawn as text on a white page inside a frame with a
// vertical scroll bar, the menu for saving, printing, exporting as PDF and ending, and "Zurück"
// inside the page. The page is built anew for every showing.
#pragma once

#include <QImage>
#include <QMainWindow>

#include "calc/anlagendaten.h"
#include "project/persdat.h"

class Dialoge;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QScrollBar;
class QWidget;

class frmAnzeigeTafel : public QMainWindow {
  Q_OBJECT

 public:
  // The page shows, saves and prints the record and the project texts as they stand when the
  // command runs; it never changes them. Numbers take the decimal separator `dezimal`.
  frmAnzeigeTafel(const Anlagendaten& daten, const PersDat& persDat, Dialoge& dialoge, char dezimal,
                  QWidget* eltern = nullptr);

  // Draws the report of the plant record into the page, from its top-left corner.
  void BerichtAnzeigen();
  // Shows or hides "Zurück" inside the page.
  void setzeZurueckSichtbar(bool sichtbar);

  // The page as drawn so far.
  const QImage& seitenbild() const { return bild_; }

  // The size of the page, in pixels.
  static constexpr int kSeitenBreite = 641;
  static constexpr int kSeitenHoehe = 467;

 signals:
  // "Zurück": back to the input form.
  void zurueckGewuenscht();
  // "Beenden": the program is to end.
  void beendenGewuenscht();

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  void anordnen();
  void VScroll1_Change(int wert);
  void mnuItemSave_Click();
  void mnuItemPrinter_Click();
  void mnuItemPdf_Click();

  const Anlagendaten& daten_;
  const PersDat& persDat_;
  Dialoge& dialoge_;
  const char dezimal_;
  QImage bild_;
  QWidget* flaeche_;
  QLabel* Kopf_;
  QLabel* Kopf2_;
  QWidget* picSeite_;
  QWidget* picAnsicht_;
  QPushButton* cmdZurueck_;
  QScrollBar* VScroll1_;
  QMenu* mnuItemFile_;
  QAction* mnuItemSave_;
  QAction* mnuItemPrinter_;
  QAction* mnuItemPdf_;
  QAction* mnuItemExit_;
};
