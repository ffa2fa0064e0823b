// The modal dialogs the screens use: message boxes and file dialogs. The screens reach them only
// through this interface, so tests can record every box and answer every file dialog.
#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

class Dialoge {
 public:
  virtual ~Dialoge() = default;

  // A modal message box with the given text, title and icon and only an OK button; a reason, when
  // given, stands below the text.
  virtual void meldung(QWidget* eltern, const QString& text, const QString& titel,
                       QMessageBox::Icon symbol, const QString& grund = QString()) = 0;
  // A file save dialog; the chosen file name, or the empty text when cancelled. The filter is in
  // Qt's form ("Texte (*.TXT);;Daten(*.Dat)"), its first entry preselected. Choosing an existing
  // file asks before it is replaced.
  virtual QString speichernUnter(QWidget* eltern, const QString& titel, const QString& filter) = 0;
  // A file open dialog; the chosen file name, or the empty text when cancelled.
  virtual QString oeffnen(QWidget* eltern, const QString& titel, const QString& filter) = 0;
};

// The real dialogs of Qt.
class QtDialoge : public Dialoge {
 public:
  void meldung(QWidget* eltern, const QString& text, const QString& titel, QMessageBox::Icon symbol,
               const QString& grund = QString()) override;
  QString speichernUnter(QWidget* eltern, const QString& titel, const QString& filter) override;
  QString oeffnen(QWidget* eltern, const QString& titel, const QString& filter) override;
};
