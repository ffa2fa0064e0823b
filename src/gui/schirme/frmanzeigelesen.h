// The read-me page: a short word from the author and the operating instructions, in a box the
// user may type into without effect, and "Weiter" to the project sheet.
#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class frmAnzeigeLesen : public QWidget {
  Q_OBJECT

 public:
  explicit frmAnzeigeLesen(QWidget* eltern = nullptr);

  // The read-me text exactly as written: every line ends with CR LF, the blanks kept.
  static QString leseText();

 signals:
  // "Weiter": the project sheet is to be shown.
  void weiterGewuenscht();

 private:
  QPlainTextEdit* LeseText4751_ = nullptr;
  QPushButton* cdmWeiter_ = nullptr;
};
