// The modal dialogs the screens use: message boxes, file dialogs and the choice of printer. The
// screens reach them only through this interface, so tests can record every box and answer every
// dialog.
#pragma once

#include <QList>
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

  // The answer to whether something unsaved is to be saved first.
  enum class Sichern {
    Speichern,  // save it, then go on
    Verwerfen,  // go on without it
    Abbrechen,  // do not go on: the box was cancelled or closed
  };

  // A modal message box with the given text, title and icon and only an OK button; a reason, when
  // given, stands below the text. Both are plain text: they may quote names and files.
  virtual void meldung(QWidget* eltern, const QString& text, const QString& titel,
                       QMessageBox::Icon symbol, const QString& grund = QString()) = 0;
  // A file save dialog; the chosen file name, or the empty text when cancelled. The filter is in
  // Qt's form ("Texte (*.TXT);;Daten(*.Dat)"), its first entry preselected. The dialog opens on
  // `vorschlag`, a file name in the folder to start in; without a folder it opens in the usual
  // one, without a name it suggests none. A name typed without an extension gets the extension
  // of the chosen filter entry before an existing file of that name is asked about, so the
  // question names the file that would be replaced. Choosing another entry changes the
  // extension of the name in the box where that is one of the filter's. The entry chosen is
  // left in `gewaehlt` when one is given.
  virtual QString speichernUnter(QWidget* eltern, const QString& titel, const QString& filter,
                                 const QString& vorschlag = QString(),
                                 QString* gewaehlt = nullptr) = 0;
  // A file open dialog in the folder `ordner` (the usual one when empty); the chosen file name,
  // or the empty text when cancelled.
  virtual QString oeffnen(QWidget* eltern, const QString& titel, const QString& filter,
                          const QString& ordner = QString()) = 0;
  // A modal question with the buttons to save, to discard and to cancel, cancel preselected.
  virtual Sichern sichern(QWidget* eltern, const QString& text, const QString& titel) = 0;
  // One page of the help window: the title of its tab, its text, and whether the text is
  // Markdown or is shown as it stands, blanks and line breaks kept.
  struct Hilfeseite {
    QString titel;
    QString text;
    bool markdown = false;
  };
  // The help window, modal, with a tab for each page, the page `erste` shown first.
  virtual void hilfe(QWidget* eltern, const QList<Hilfeseite>& seiten, int erste) = 0;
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
                         const QString& vorschlag = QString(),
                         QString* gewaehlt = nullptr) override;
  QString oeffnen(QWidget* eltern, const QString& titel, const QString& filter,
                  const QString& ordner = QString()) override;
  Sichern sichern(QWidget* eltern, const QString& text, const QString& titel) override;
  void hilfe(QWidget* eltern, const QList<Hilfeseite>& seiten, int erste) override;
  Druckwahl drucker(QWidget* eltern, QPrinter& drucker) override;
};
