// The result page "Zeigen": the report drawn as text on a white page inside a frame with a
// vertical scroll bar, the menu for saving, printing and ending, and "Zurück" inside the page.
// The page is built anew for every showing.
#pragma once

#include <QImage>
#include <QMainWindow>

class Anwendung;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QScrollBar;
class QWidget;

class frmAnzeigeTafel : public QMainWindow {
  Q_OBJECT

 public:
  explicit frmAnzeigeTafel(Anwendung& anwendung, QWidget* eltern = nullptr);

  // Draws the report of the plant record into the page, from its top-left corner.
  void BerichtAnzeigen();
  // Shows or hides "Zurück" inside the page.
  void setzeZurueckSichtbar(bool sichtbar);

  // The page as drawn so far.
  const QImage& seitenbild() const { return bild_; }

  // The size of the page, in pixels.
  static constexpr int kSeitenBreite = 641;
  static constexpr int kSeitenHoehe = 467;

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  void anordnen();
  void VScroll1_Change(int wert);

  Anwendung& anwendung_;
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
  QAction* mnuItemExit_;
};
