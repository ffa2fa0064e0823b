#include "gui/dialoge.h"

#include <QtPrintSupport/qtprintsupportglobal.h>

#include <QFileDialog>
#include <QPrinter>
#if QT_CONFIG(printdialog)
#include <QPrintDialog>
#endif
#ifdef Q_OS_WIN
#include <QPrinterInfo>
#endif

void QtDialoge::meldung(QWidget* eltern, const QString& text, const QString& titel,
                        QMessageBox::Icon symbol, const QString& grund) {
  QMessageBox box(symbol, titel, text, QMessageBox::Ok, eltern);
  box.setInformativeText(grund);
  box.exec();
}

QString QtDialoge::speichernUnter(QWidget* eltern, const QString& titel, const QString& filter,
                                  const QString& endung) {
  // One wrong click must not replace another file unasked. The extension is added before the
  // dialog asks, so the question names the file that would be replaced.
  QFileDialog dialog(eltern, titel, QString(), filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(endung);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().constFirst();
}

QString QtDialoge::oeffnen(QWidget* eltern, const QString& titel, const QString& filter) {
  return QFileDialog::getOpenFileName(eltern, titel, QString(), filter);
}

Dialoge::Druckwahl QtDialoge::drucker(QWidget* eltern, QPrinter& drucker) {
#if QT_CONFIG(printdialog)
#ifdef Q_OS_WIN
  // Without an installed printer the system's dialog does not open and Qt reports that as a
  // cancel; the engineer would see nothing at all.
  if (QPrinterInfo::availablePrinterNames().isEmpty()) return Druckwahl::Unmoeglich;
#endif
  QPrintDialog dialog(&drucker, eltern);
  // The report fits on one page and always prints whole; a page range can then name no other
  // page than the one there is.
  dialog.setMinMax(1, 1);
  return dialog.exec() == QDialog::Accepted ? Druckwahl::Drucken : Druckwahl::Abgebrochen;
#else
  Q_UNUSED(eltern);
  Q_UNUSED(drucker);
  return Druckwahl::Unmoeglich;
#endif
}
