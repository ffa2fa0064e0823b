// The modal dialogs the screens use: message boxes, file dialogs and the choice of printer. The
// screens reach them only through this interface, so tests can record every box and answer every
// dialog.
#pragma once

#include <QMessageBox>
#include <QString>

class QPrinter;
class QWidget;

class Dialoge {
 public:
  virtual ~Dialoge() = default;

  // What became of the print dialog.
  enum class Druckwahl {
    Drucken,      // the printer holds what the user chose: printer, paper, copies or a file
    Abgebrochen,  // the user cancelled
    Unmoeglich,   // no dialog could be shown, so there is no printer to print on
  };

  // A modal message box with the given text, title and icon and only an OK button; a reason, when
  // given, stands below the text.
  virtual void meldung(QWidget* eltern, const QString& text, const QString& titel,
                       QMessageBox::Icon symbol, const QString& grund = QString()) = 0;
  // A file save dialog; the chosen file name, or the empty text when cancelled. The filter is in
  // Qt's form ("Texte (*.TXT);;Daten(*.Dat)"), its first entry preselected. A name without an
  // extension gets `endung` when one is given. Choosing an existing file asks before it is
  // replaced.
  virtual QString speichernUnter(QWidget* eltern, const QString& titel, const QString& filter,
                                 const QString& endung = QString()) = 0;
  // A file open dialog; the chosen file name, or the empty text when cancelled.
  virtual QString oeffnen(QWidget* eltern, const QString& titel, const QString& filter) = 0;
  // The print dialog on `drucker`, which comes preset (printer, paper, margins) and is changed to
  // what the user picks.
  virtual Druckwahl drucker(QWidget* eltern, QPrinter& drucker) = 0;
};

// The real dialogs of Qt.
class QtDialoge : public Dialoge {
 public:
  void meldung(QWidget* eltern, const QString& text, const QString& titel, QMessageBox::Icon symbol,
               const QString& grund = QString()) override;
  QString speichernUnter(QWidget* eltern, const QString& titel, const QString& filter,
                         const QString& endung = QString()) override;
  QString oeffnen(QWidget* eltern, const QString& titel, const QString& filter) override;
  Druckwahl drucker(QWidget* eltern, QPrinter& drucker) override;
};
