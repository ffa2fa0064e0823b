#include "common/dialoge.h"

#include <QFileDialog>

void QtDialoge::meldung(QWidget* eltern, const QString& text, const QString& titel,
                        QMessageBox::Icon symbol) {
  QMessageBox box(symbol, titel, text, QMessageBox::Ok, eltern);
  box.exec();
}

QString QtDialoge::speichernUnter(QWidget* eltern, const QString& titel, const QString& filter) {
  // The name is taken as typed: no extension is added and an existing file is replaced without
  // asking, as engineers are used to from the program's earlier versions.
  return QFileDialog::getSaveFileName(eltern, titel, QString(), filter, nullptr,
                                      QFileDialog::DontConfirmOverwrite);
}

QString QtDialoge::oeffnen(QWidget* eltern, const QString& titel, const QString& filter) {
  return QFileDialog::getOpenFileName(eltern, titel, QString(), filter);
}
