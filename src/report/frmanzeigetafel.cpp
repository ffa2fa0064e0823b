#include "report/frmanzeigetafel.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFont>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

#include "common/dialoge.h"
#include "common/oberflaeche.h"
#include "project/auslagern4751.h"
#include "project/projektdatei.h"
#include "report/berichtsrumpf.h"
#include "report/druckbefehle.h"
#include "report/malziel.h"

namespace {

constexpr int kRand = 70;
constexpr int kScrollBreite = Twips(285);

// The white page: shows its image, which keeps the drawing however often the window is covered.
class Seite : public QWidget {
 public:
  Seite(const QImage& bild, QWidget* eltern) : QWidget(eltern), bild_(bild) {
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter maler(this);
    maler.drawImage(QPoint(0, 0), bild_);
  }

 private:
  const QImage& bild_;
};

// The report is black text on white. Where the font's edges are drawn in shades of grey, one
// byte a pixel holds every shade of the drawing, a quarter of an RGB image, and gives the same
// pixels; where the font configuration asks for coloured sub-pixel edges, the page keeps colour.
QImage::Format Seitenformat(const QFont& schrift, qreal verhaeltnis) {
  static qreal geprueft = 0;
  static QImage::Format format = QImage::Format_RGB32;
  if (verhaeltnis == geprueft) return format;
  QImage probe(QSize(48, 24) * verhaeltnis, QImage::Format_RGB32);
  probe.setDevicePixelRatio(verhaeltnis);
  probe.fill(Qt::white);
  {
    QPainter maler(&probe);
    maler.setFont(schrift);
    maler.setPen(Qt::black);
    maler.drawText(QPointF(1, 18), QStringLiteral("Wä/g°"));
  }
  format = QImage::Format_Grayscale8;
  for (int y = 0; y < probe.height() && format != QImage::Format_RGB32; ++y) {
    const auto* zeile = reinterpret_cast<const QRgb*>(probe.constScanLine(y));
    for (int x = 0; x < probe.width(); ++x) {
      if (qRed(zeile[x]) != qGreen(zeile[x]) || qGreen(zeile[x]) != qBlue(zeile[x])) {
        format = QImage::Format_RGB32;
        break;
      }
    }
  }
  geprueft = verhaeltnis;
  return format;
}

}  // namespace

frmAnzeigeTafel::frmAnzeigeTafel(const Anlagendaten& daten, const PersDat& persDat,
                                 Dialoge& dialoge, char dezimal, QWidget* eltern)
    : QMainWindow(eltern), daten_(daten), persDat_(persDat), dialoge_(dialoge), dezimal_(dezimal) {
  setObjectName(QStringLiteral("frmAnzeigeTafel"));
  setWindowTitle(QStringLiteral("Zeigen"));
  // The page opens maximised; the design size serves wherever the window is shown normal.
  resize(Twips(10470), Twips(8310));

  flaeche_ = new QWidget(this);
  flaeche_->setObjectName(QStringLiteral("flaeche"));
  Hintergrund(*flaeche_, Hintergrundfarbe());
  setCentralWidget(flaeche_);
  flaeche_->installEventFilter(this);

  Kopf_ = Kopfzeile(flaeche_, "Kopf", QStringLiteral("ormeka-p"), 18, 0x00808000u,
                    TwipsRechteck(3090, 30, 2025, 375));
  Kopf2_ = Kopfzeile(flaeche_, "Kopf2", QStringLiteral("Vad adideri Deviri"), 14.25, 0x000000C0u,
                     TwipsRechteck(1875, 405, 4155, 375));

  picSeite_ = new QWidget(flaeche_);
  picSeite_->setObjectName(QStringLiteral("picSeite"));
  Hintergrund(*picSeite_, Qt::white);

  // A blank white page of the design size; the report is drawn into it, never into the widget.
  const QFont seitenschrift = Schrift(QStringLiteral("Courier New"), 9.75);
  const qreal verhaeltnis = devicePixelRatioF();
  bild_ = QImage(QSize(kSeitenBreite, kSeitenHoehe) * verhaeltnis,
                 Seitenformat(seitenschrift, verhaeltnis));
  bild_.setDevicePixelRatio(verhaeltnis);
  bild_.fill(Qt::white);

  picAnsicht_ = new Seite(bild_, picSeite_);
  picAnsicht_->setObjectName(QStringLiteral("picAnsicht"));
  picAnsicht_->setFont(seitenschrift);
  picAnsicht_->setGeometry(0, 0, kSeitenBreite, kSeitenHoehe);

  cmdZurueck_ = new QPushButton(QStringLiteral("Zurück"), picAnsicht_);
  cmdZurueck_->setObjectName(QStringLiteral("cmdZurueck"));
  cmdZurueck_->setFont(Schrift(QStringLiteral("MS Sans Serif"), 9.75, true));
  cmdZurueck_->setGeometry(Twips(540), Twips(5895), Twips(945), Twips(375));
  cmdZurueck_->hide();
  connect(cmdZurueck_, &QPushButton::clicked, this, &frmAnzeigeTafel::zurueckGewuenscht);

  VScroll1_ = new QScrollBar(Qt::Vertical, flaeche_);
  VScroll1_->setObjectName(QStringLiteral("VScroll1"));
  VScroll1_->setSingleStep(10);
  VScroll1_->setPageStep(100);
  connect(VScroll1_, &QScrollBar::valueChanged, this, &frmAnzeigeTafel::VScroll1_Change);

  mnuItemFile_ = menuBar()->addMenu(QStringLiteral("&Datei   "));
  mnuItemFile_->setObjectName(QStringLiteral("mnuItemFile"));
  mnuItemSave_ = mnuItemFile_->addAction(QStringLiteral("&Speichern unter"));
  mnuItemSave_->setObjectName(QStringLiteral("mnuItemSave"));
  mnuItemSave_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  connect(mnuItemSave_, &QAction::triggered, this, &frmAnzeigeTafel::mnuItemSave_Click);
  mnuItemPrinter_ = mnuItemFile_->addAction(QStringLiteral("&Drucken   "));
  mnuItemPrinter_->setObjectName(QStringLiteral("mnuItemPrinter"));
  mnuItemPrinter_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
  connect(mnuItemPrinter_, &QAction::triggered, this, &frmAnzeigeTafel::mnuItemPrinter_Click);
  mnuItemPdf_ = mnuItemFile_->addAction(QStringLiteral("Als &PDF speichern…"));
  mnuItemPdf_->setObjectName(QStringLiteral("mnuItemPdf"));
  connect(mnuItemPdf_, &QAction::triggered, this, &frmAnzeigeTafel::mnuItemPdf_Click);
  mnuItemExit_ = mnuItemFile_->addAction(QStringLiteral("B&eenden   "));
  mnuItemExit_->setObjectName(QStringLiteral("mnuItemExit"));
  mnuItemExit_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
  connect(mnuItemExit_, &QAction::triggered, this, &frmAnzeigeTafel::beendenGewuenscht);

  anordnen();
}

bool frmAnzeigeTafel::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (objekt == flaeche_ && ereignis->type() == QEvent::Resize) anordnen();
  return QMainWindow::eventFilter(objekt, ereignis);
}

// The frame fills the inner area from (70, 70) on and so reaches 70 pixels past its right and
// bottom edges; the bar stands directly right of the frame. Runs on every size change of the
// inner area, the first being the one that maximises the page.
void frmAnzeigeTafel::anordnen() {
  const QSize innen = flaeche_->size();
  picSeite_->setGeometry(kRand, kRand, innen.width() - kScrollBreite, innen.height());
  VScroll1_->setGeometry(picSeite_->width() + kRand, kRand, kScrollBreite, picSeite_->height());
  // Both heights are whole pixels, so the difference needs no rounding.
  const int hoechstwert = picAnsicht_->height() - picSeite_->height();
  VScroll1_->setRange(std::min(0, hoechstwert), hoechstwert);
  VScroll1_->setVisible(picSeite_->height() < picAnsicht_->height());
  VScroll1_Change(VScroll1_->value());
}

// A page shorter than the frame leaves the bar with a negative maximum, which the bar takes as
// its minimum too; counting from the minimum keeps that page at the top.
void frmAnzeigeTafel::VScroll1_Change(int wert) {
  picAnsicht_->move(0, -(wert - VScroll1_->minimum()));
}

void frmAnzeigeTafel::BerichtAnzeigen() {
  bild_.fill(Qt::white);
  QStringList zeilen;
  {
    Malziel ziel(bild_, picAnsicht_->font(), dezimal_);
    ziel.setzeFarbe(Qt::black);
    Berichtsrumpf(ziel, daten_, BildschirmOptionen());
    zeilen = ziel.zeilen();
  }
  // The drawing is only pixels; its lines make it readable to assistive technology.
  picAnsicht_->setAccessibleDescription(zeilen.join(QLatin1Char('\n')));
  picAnsicht_->update();
}

void frmAnzeigeTafel::mnuItemPrinter_Click() {
  BerichtDrucken(this, dialoge_, daten_, persDat_, dezimal_);
}

void frmAnzeigeTafel::mnuItemPdf_Click() {
  BerichtAlsPdf(this, dialoge_, daten_, persDat_, dezimal_);
}

void frmAnzeigeTafel::setzeZurueckSichtbar(bool sichtbar) { cmdZurueck_->setVisible(sichtbar); }

void frmAnzeigeTafel::mnuItemSave_Click() {
  const QString name = dialoge_.speichernUnter(this, QStringLiteral("Varneko Daten speichern"),
                                               QStringLiteral("Texte (*.TXT);;Daten(*.Dat)"));
  if (name.isEmpty()) return;
  // The label texts are constants; nothing has to be set before the report is written.
  const Zeilenergebnis inhalt = SchreibeProjektdatei(daten_, persDat_, dezimal_);
  const QString fehler = inhalt.fehler ? QString::fromStdString(*inhalt.fehler)
                                       : ProjektdateiSchreiben(name, inhalt.zeilen);
  if (!fehler.isEmpty()) {
    // An existing file of that name is still the old one: nothing is replaced until everything
    // is written.
    dialoge_.meldung(
        this,
        QStringLiteral("Die Datei wurde nicht gespeichert: %1").arg(QDir::toNativeSeparators(name)),
        QStringLiteral("Varneko"), QMessageBox::Warning, fehler);
    return;
  }
  // Each showing of a result is saved at most once.
  mnuItemSave_->setEnabled(false);
}
