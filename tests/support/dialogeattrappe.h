// A stand-in for the dialogs in screen tests: records every message box (text, title, icon) and
// every question whether to save, answers those as told, file dialogs from a queue and the print
// dialog as told, by turning the printer into PDF output into a file.
#pragma once

#include <QApplication>
#include <QList>
#include <QPageLayout>
#include <QPointer>
#include <QPrinter>
#include <QStringList>
#include <QWidget>

#include "gui/basis/dialoge.h"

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
  QString speichernUnter(QWidget*, const QString& titel, const QString& filter,
                         const QString& vorschlag = QString(),
                         QString* gewaehlt = nullptr) override {
    dateiTitel.append(titel);
    dateiFilter.append(filter);
    dateiStart.append(vorschlag);
    const QString erster = filter.section(QStringLiteral(";;"), 0, 0);
    const QString eintrag = filterWahl.isEmpty() ? erster : filterWahl.takeFirst();
    if (gewaehlt) *gewaehlt = eintrag.isEmpty() ? erster : eintrag;
    return antworten.isEmpty() ? QString() : antworten.takeFirst();
  }
  QString oeffnen(QWidget*, const QString& titel, const QString& filter,
                  const QString& ordner = QString()) override {
    dateiTitel.append(titel);
    dateiFilter.append(filter);
    dateiStart.append(ordner);
    return antworten.isEmpty() ? QString() : antworten.takeFirst();
  }

  Sichern sichern(QWidget*, const QString& text, const QString& titel) override {
    fragen.append({text, titel, QMessageBox::Question, QString()});
    return sicherung;
  }

  void hilfe(QWidget* eltern, const QList<Hilfeseite>& seiten, int erste) override {
    hilfen.append({eltern, seiten, erste});
  }

  Druckwahl drucker(QWidget*, QPrinter& drucker) override {
    ++druckdialoge;
    vorgabe = drucker.pageLayout();
    if (druckwahl == Druckwahl::Drucken) {
      drucker.setOutputFormat(QPrinter::PdfFormat);
      drucker.setOutputFileName(druckdatei);
    }
    return druckwahl;
  }

  QList<Meldung> meldungen;
  struct Hilfe {
    QPointer<QWidget> eltern;
    QList<Hilfeseite> seiten;
    int erste = 0;
  };
  QList<Hilfe> hilfen;                     // every help window asked for
  QList<Meldung> fragen;                   // every question whether to save first
  Sichern sicherung = Sichern::Verwerfen;  // the answer to each of them
  QStringList antworten;  // file names the next file dialogs return; empty: cancelled
  // The filter entry each next save dialog leaves chosen; empty or none: the first one.
  QStringList filterWahl;
  QStringList dateiTitel;
  QStringList dateiFilter;
  QStringList dateiStart;  // where each file dialog opened: the suggested file, or the folder
  Druckwahl druckwahl = Druckwahl::Abgebrochen;  // the answer of the print dialog
  QString druckdatei;                            // where "Drucken" sends the output
  int druckdialoge = 0;
  QPageLayout vorgabe;  // the paper the print dialog was opened with
};
