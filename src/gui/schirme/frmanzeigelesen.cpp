#include "gui/schirme/frmanzeigelesen.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>
#include <string_view>

#include "gui/basis/oberflaeche.h"
#include "gui/basis/tastatur.h"

namespace {

struct LeseZeile {
  int vorn;  // leading blanks
  std::u16string_view text;
  int hinten;  // trailing blanks
};

constexpr std::array<LeseZeile, 22> kLeseZeilen{{
    {0, u"Sehr geehrter Nutzer.", 6},
    {0,
     u"Eigentlich sollte ich Sie hier zum Kauf dieses Programms beglückwünschen. Ob das kleine "
     u"Werkzeug gut ist müssen Sie beurteilen.",
     1},
    {0, u"Dieses Programm wurde auf Grund 25 jähriger Berufserfahrung als Bauleiter geschrieben.",
     77},
    {1, u"P ro g r a m m b e s c h r e i b u n g:", 159},
    {1,
     u"Dieses Prgramm berechnet die Grösse der Ausdehnungsgefässe und Sicherheitsventile nach den "
     u"Vorschriften der DIN 4751 und DIN",
     1},
    {0, u"4803 und gibt die erfoderlichen Einbauten aus.", 0},
    {0, u"Betriebsanleitung:", 0},
    {0,
     u"1. Seite Projet und Personaleingagen:                     Die ersten drei Felder müssen "
     u"Ausgefüllt werden sonst wird ein Fehler gemeldet.",
     1},
    {0,
     u"2. Seite Berechnung der Sicherheitseinrichtungen: Alle Eingabefelder in denen der Cusror "
     u"erscheint sind mit  Werten zu versehen. Wenn",
     1},
    {81, u"der Mauszeiger in das Eingabefeld gehalten wird werden die Eingabegrenzen", 1},
    {81, u"angezeigt. Nach Anklicken des Feldes \"Rechnen\" mit der Maus wird gerechnet und", 1},
    {81, u"und die Gefässgrösse wird angezeigt. Nun muss nochdie Gefässgrösse aus Katalog,", 1},
    {81, u"die zum Einbau kommen soll eingegebeben werden und mit der Maus auf \"Weiter\"", 1},
    {81, u"geklickti werdene und die nächste Seite wird angezeigt. Ist der Druckabstand", 1},
    {81, u"zwischen Betriebs- und Abblasedruck des Sicherheitsventils kleiner als 0.5 b so", 1},
    {81, u"klicken Sie auf zurück und geben das  nächst grössere Ausdehnungsgefäss aus", 1},
    {81, u"Katalog ein.", 116},
    {81, u"Nun können Sie durch Öffnen des Menüs \"Datei\"  weitere Funktionen ausgewählt", 1},
    {81, u"werden.", 1},
    {81, u"Im Formular \"Projekt und Personaleingaben\" können im Menü Datei gespeicherte", 1},
    {81, u"Arbeiten wieder geladen werden.", 7},
    {81, u"Und nun viel Spass.", 4},
}};

constexpr std::size_t LeseLaenge() {
  std::size_t laenge = 0;
  for (const LeseZeile& zeile : kLeseZeilen) {
    laenge += std::size_t(zeile.vorn) + zeile.text.size() + std::size_t(zeile.hinten) + 2;
  }
  return laenge;
}
static_assert(LeseLaenge() == 2970, "the read-me text has 2970 characters");

}  // namespace

QString frmAnzeigeLesen::leseText() {
  QString text;
  text.reserve(qsizetype(LeseLaenge()));
  for (const LeseZeile& zeile : kLeseZeilen) {
    text += QString(zeile.vorn, u' ');
    text += QStringView(zeile.text.data(), qsizetype(zeile.text.size()));
    text += QString(zeile.hinten, u' ');
    text += QStringLiteral("\r\n");
  }
  return text;
}

frmAnzeigeLesen::frmAnzeigeLesen(QWidget* eltern) : QWidget(eltern) {
  setObjectName(QStringLiteral("frmAnzeigeLesen"));
  setWindowTitle(QStringLiteral("Varneko"));
  resize(Twips(10410), Twips(8310));
  Hintergrund(*this);

  // Maximised on a large screen, the page stays together in the middle.
  QWidget* entwurf = Entwurfsflaeche(*this, QSize(Twips(10410), Twips(8310)));
  Markenkopf(entwurf, TwipsRechteck(3090, 30, 2025, 375), TwipsRechteck(2115, 405, 3915, 375));

  LeseText4751_ = new QPlainTextEdit(entwurf);
  LeseText4751_->setObjectName(QStringLiteral("LeseText4751"));
  LeseText4751_->setAccessibleName(QStringLiteral("Lies mich"));
  LeseText4751_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  LeseText4751_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The text is longer than its box; its end must be reachable without knowing Ctrl+End.
  LeseText4751_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Tab leaves the box for "Weiter" instead of typing a tab.
  LeseText4751_->setTabChangesFocus(true);
  LeseText4751_->setPlainText(leseText());
  LeseText4751_->setFont(Schrift(QStringLiteral("MS Sans Serif"), 8.25));
  LeseText4751_->setGeometry(TwipsRechteck(360, 960, 9795, 5145));

  cdmWeiter_ = new QPushButton(QStringLiteral("Weiter"), entwurf);
  cdmWeiter_->setObjectName(QStringLiteral("cdmWeiter"));
  cdmWeiter_->setFont(Schrift(QStringLiteral("MS Sans Serif"), 9.75, true));
  cdmWeiter_->setGeometry(TwipsRechteck(5880, 6300, 1335, 405));
  connect(cdmWeiter_, &QPushButton::clicked, this, &frmAnzeigeLesen::weiterGewuenscht);
  Tastaturregeln(*this);
}
