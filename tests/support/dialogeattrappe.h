// A stand-in for the dialogs in screen tests: records every message box (text, title, icon) and
// answers file dialogs from a queue.
#pragma once

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "common/dialoge.h"

struct Meldung {
  QString text;
  QString titel;
  QMessageBox::Icon symbol;
  QString grund;
};

class DialogeAttrappe : public Dialoge {
 public:
  void meldung(QWidget*, const QString& text, const QString& titel, QMessageBox::Icon symbol,
               const QString& grund = QString()) override {
    meldungen.append({text, titel, symbol, grund});
  }
  QString speichernUnter(QWidget*, const QString& titel, const QString& filter) override {
    dateiTitel.append(titel);
    dateiFilter.append(filter);
    return antworten.isEmpty() ? QString() : antworten.takeFirst();
  }
  QString oeffnen(QWidget*, const QString& titel, const QString& filter) override {
    dateiTitel.append(titel);
    dateiFilter.append(filter);
    return antworten.isEmpty() ? QString() : antworten.takeFirst();
  }

  QList<Meldung> meldungen;
  QStringList antworten;  // file names the next file dialogs return; empty: cancelled
  QStringList dateiTitel;
  QStringList dateiFilter;
};
