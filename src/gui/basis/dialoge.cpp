#include "gui/basis/dialoge.h"

#include <QtPrintSupport/qtprintsupportglobal.h>

#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPrinter>
#if QT_CONFIG(printdialog)
#include <QPrintDialog>
#endif
#ifdef Q_OS_WIN
#include <QPrinterInfo>
#endif

#include "gui/basis/dateinamen.h"

namespace {

// The save dialog of the program: a name typed without an extension gets the one of the filter
// entry chosen before Qt checks for an existing file, so the question about replacing it names
// the real file. Qt's own default suffix goes only by the first dot, and "Hauptstr. 5" would
// stay without.
class Speicherdialog : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;

 protected:
  void accept() override {
    setDefaultSuffix(FilterEndung(selectedNameFilter()));
    const QStringList gewaehlt = selectedFiles();
    if (gewaehlt.size() == 1 && !QFileInfo(gewaehlt.constFirst()).isDir()) {
      const QString mitEndung =
          MitEndung(gewaehlt.constFirst(), FilterEndung(selectedNameFilter()));
      if (mitEndung != gewaehlt.constFirst()) {
        // Qt leaves the name alone while its box has the focus, as it would a name being typed.
        if (QWidget* fokus = focusWidget()) fokus->clearFocus();
        selectFile(mitEndung);
      }
    }
    QFileDialog::accept();
  }
};

}  // namespace

void QtDialoge::meldung(QWidget* eltern, const QString& text, const QString& titel,
                        QMessageBox::Icon symbol, const QString& grund) {
  QMessageBox box(symbol, titel, text, QMessageBox::Ok, eltern);
  box.setTextFormat(Qt::PlainText);
  box.setInformativeText(grund);
  // A message quotes file names and fields of files. Qt guesses at markup in them, and a name
  // such as "<img src=/dev/zero>" would have it read an image from wherever the name points. The
  // reason stands in a label of its own, which setTextFormat leaves to guessing.
  for (QLabel* label : box.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
  box.exec();
}

QString QtDialoge::speichernUnter(QWidget* eltern, const QString& titel, const QString& filter,
                                  const QString& vorschlag) {
  // One wrong click must not replace another file unasked.
  Speicherdialog dialog(eltern, titel, QString(), filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  const QFileInfo start(vorschlag);
  if (!vorschlag.isEmpty() && start.isAbsolute()) dialog.setDirectory(start.absolutePath());
  if (!start.fileName().isEmpty()) dialog.selectFile(start.fileName());
  // The system's own dialog, where one is used, knows only the default suffix; it follows the
  // filter entry chosen.
  dialog.setDefaultSuffix(FilterEndung(filter.section(QStringLiteral(";;"), 0, 0)));
  QObject::connect(
      &dialog, &QFileDialog::filterSelected, &dialog,
      [&dialog](const QString& eintrag) { dialog.setDefaultSuffix(FilterEndung(eintrag)); });
  // The name as the dialog accepted it; asked afterwards, the dialog may name a file that was
  // merely selected in its list.
  QString gewaehlt;
  QObject::connect(&dialog, &QFileDialog::fileSelected, &dialog,
                   [&gewaehlt](const QString& datei) { gewaehlt = datei; });
  if (dialog.exec() != QDialog::Accepted) return QString();
  return gewaehlt;
}

QString QtDialoge::oeffnen(QWidget* eltern, const QString& titel, const QString& filter,
                           const QString& ordner) {
  return QFileDialog::getOpenFileName(eltern, titel, ordner, filter);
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
