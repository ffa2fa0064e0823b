/*
 * Shows the loaded project's report as read-only text in a wrapped, monospaced box beneath two
 * heading lines. Its menu prints the report or saves it as PDF through BerichtDrucken and
 * BerichtAlsPdf, using the held data, project texts and decimal character, and "Beenden" emits
 * beendenGewuenscht. The data references are held, not owned, so they must outlive the window.
 * zeigeText replaces the shown text each time it is called.
 */
#include "project/frmanzeigetext.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

#include "common/oberflaeche.h"
#include "report/druckbefehle.h"

frmAnzeigeText::frmAnzeigeText(const Anlagendaten& daten, const PersDat& persDat, Dialoge& dialoge,
                               char dezimal, QWidget* eltern)
    : QMainWindow(eltern), daten_(daten), persDat_(persDat), dialoge_(dialoge), dezimal_(dezimal) {
  setObjectName(QStringLiteral("frmAnzeigeText"));
  setWindowTitle(QStringLiteral("Zeigen"));
  // With CustomizeWindowHint and only these hints, the window gets a title, a system menu and a
  // close button, but no minimise or maximise buttons.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  resize(Twips(10470), Twips(8955));

  auto* flaeche = new QWidget(this);
  flaeche->setObjectName(QStringLiteral("flaeche"));
  Hintergrund(*flaeche);
  setCentralWidget(flaeche);

  Kopfzeile(flaeche, "Kopf", QStringLiteral("ormeka-p"), 18, 0x00808000u,
            TwipsRechteck(4320, 0, 2025, 375));
  Kopfzeile(flaeche, "Kopf2", QStringLiteral("Vad adideri Deviri"), 14.25, 0x000000C0u,
            TwipsRechteck(3315, 375, 4155, 375));

  txtTextRolle_ = new QPlainTextEdit(flaeche);
  txtTextRolle_->setObjectName(QStringLiteral("txtTextRolle"));
  txtTextRolle_->setAccessibleName(QStringLiteral("Bericht des geladenen Projekts"));
  txtTextRolle_->setReadOnly(true);
  txtTextRolle_->setFrameShape(QFrame::NoFrame);
  // Lines wrap at the widget width, so only a vertical bar is ever needed; keeping it always on
  // holds the wrap width steady.
  txtTextRolle_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtTextRolle_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  txtTextRolle_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  txtTextRolle_->setFont(Schrift(QStringLiteral("Courier New"), 9.75, true));
  txtTextRolle_->setGeometry(TwipsRechteck(915, 900, 9735, 7695));

  mnuItemFile_ = menuBar()->addMenu(QStringLiteral("&Datei   "));
  mnuItemFile_->setObjectName(QStringLiteral("mnuItemFile"));
  mnuItemPrinter_ = mnuItemFile_->addAction(QStringLiteral("&Drucken   "));
  mnuItemPrinter_->setObjectName(QStringLiteral("mnuItemPrinter"));
  mnuItemPrinter_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
  mnuItemPdf_ = mnuItemFile_->addAction(QStringLiteral("Als &PDF speichern…"));
  mnuItemPdf_->setObjectName(QStringLiteral("mnuItemPdf"));
  mnuItemExit_ = mnuItemFile_->addAction(QStringLiteral("B&eenden   "));
  mnuItemExit_->setObjectName(QStringLiteral("mnuItemExit"));
  mnuItemExit_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
  // The report of the loaded data block, not the text shown.
  connect(mnuItemPrinter_, &QAction::triggered, this,
          [this] { BerichtDrucken(this, dialoge_, daten_, persDat_, dezimal_); });
  connect(mnuItemPdf_, &QAction::triggered, this,
          [this] { BerichtAlsPdf(this, dialoge_, daten_, persDat_, dezimal_); });
  connect(mnuItemExit_, &QAction::triggered, this, &frmAnzeigeText::beendenGewuenscht);
}

// Replaces the whole content rather than appending. For example, "a\r\nb" becomes "a\nb" and shows
// as two lines.
void frmAnzeigeText::zeigeText(const QString& text) {
  // The box keeps its lines apart by itself; a CR left in would show as a character of its own.
  QString zeilen = text;
  zeilen.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  txtTextRolle_->setPlainText(zeilen);
}
