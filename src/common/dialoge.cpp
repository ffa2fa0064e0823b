#include "common/dialoge.h"

#include <QFileDialog>

void QtDialoge::meldung(QWidget* eltern, const QString& text, const QString& titel,
                        QMessageBox::Icon symbol, const QString& grund) {
  QMessageBox box(symbol, titel, text, QMessageBox::Ok, eltern);
  box.setInformativeText(grund);
  box.exec();
}

QString QtDialoge::speichernUnter(QWidget* eltern, const QString& titel, const QString& filter) {
  // The name is taken as typed, no extension added, as engineers are used to from the program's
  // earlier versions; but one wrong click must not replace another project unasked.
  return QFileDialog::getSaveFileName(eltern, titel, QString(), filter);
}

QString QtDialoge::oeffnen(QWidget* eltern, const QString& titel, const QString& filter) {
  return QFileDialog::getOpenFileName(eltern, titel, QString(), filter);
}
