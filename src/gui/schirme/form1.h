// The title page: brand line, title picture and two formulas. After 300 ms it offers "Lesen"
// for the read-me page; unless that is chosen, the project sheet follows 2.2 s later.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QTimer;

class Form1 : public QWidget {
  Q_OBJECT

 public:
  explicit Form1(QWidget* eltern = nullptr);

  // Leaves the title page for the project sheet.
  void Titelblatt();

 protected:
  bool event(QEvent* ereignis) override;

 signals:
  // The title page has been shown long enough: the project sheet is to follow.
  void projektblattGewuenscht();
  // "Lesen": the read-me page is to be shown.
  void lesenGewuenscht();

 private:
  void Timer1_Timer();
  void Timer2_Timer();
  void Lesen_Click();

  QLabel* Image1_ = nullptr;
  QPushButton* Lesen_ = nullptr;
  QTimer* Timer1_ = nullptr;
  QTimer* Timer2_ = nullptr;
};
