// The real dialogs of the program, closed by a timer: the save dialog asks before it replaces a
// file, and on a German system Qt's own texts in it read German.
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtTest>
#include <functional>

#include "gui/dialoge.h"
#include "programm/sprache.h"

namespace {

// Runs `schritt` on the modal dialog of type T as soon as it is open.
template <class T>
void Sobald(std::function<void(T*)> schritt) {
  auto* uhr = new QTimer;
  uhr->setInterval(20);
  QObject::connect(uhr, &QTimer::timeout, [uhr, schritt] {
    if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
      uhr->stop();
      uhr->deleteLater();
      schritt(dialog);
    }
  });
  uhr->start();
}

// Types the file name into the dialog's name box, as the engineer would; selecting it instead
// races with the dialog's reading of the folder.
void TippeName(QFileDialog* dialog, const QString& name) {
  auto* feld = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  QVERIFY(feld);
  feld->setText(name);
}

}  // namespace

class TestDialoge : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

  // A project file is taken as typed; a PDF gets its extension before the dialog asks, so the
  // question names the file that would really be replaced.
  void ueberschreibenFragtZuerst_data() {
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("endung");
    QTest::addColumn<QString>("vorhanden");
    QTest::newRow("Projektdatei") << "Projekt.TXT" << QString() << "Projekt.TXT";
    QTest::newRow("PDF ohne Endung") << "Bericht"
                                     << "pdf"
                                     << "Bericht.pdf";
  }
  void ueberschreibenFragtZuerst() {
    QFETCH(QString, getippt);
    QFETCH(QString, endung);
    QFETCH(QString, vorhanden);
    QTranslator deutsch;
    QVERIFY(LadeQtUebersetzung(deutsch, QLocale(QLocale::German, QLocale::Germany)));
    QTemporaryDir ordner;
    const QString name = ordner.filePath(vorhanden);
    const QString eingabe = ordner.filePath(getippt);
    {
      QFile alt(name);
      QVERIFY(alt.open(QIODevice::WriteOnly));
    }

    QtDialoge dialoge;
    QString frage;
    QString nein;
    // First the question is answered "No": the dialog stays open and is then cancelled.
    Sobald<QFileDialog>([&](QFileDialog* dialog) {
      TippeName(dialog, eingabe);
      Sobald<QMessageBox>([&, dialog](QMessageBox* box) {
        frage = box->text();
        nein = box->button(QMessageBox::No)->text();
        box->button(QMessageBox::No)->click();
        QTimer::singleShot(0, dialog, &QDialog::reject);
      });
      static_cast<QDialog*>(dialog)->accept();
    });
    QCOMPARE(dialoge.speichernUnter(nullptr, QStringLiteral("Varneko Daten speichern"),
                                    QStringLiteral("Texte (*.TXT);;Daten(*.Dat)"), endung),
             QString());
    QVERIFY2(frage.contains(vorhanden), qPrintable(frage));
    QVERIFY2(frage.contains(QLatin1String("existiert bereits")), qPrintable(frage));
    QCOMPARE(nein, QStringLiteral("&Nein"));

    // Then "Yes": the name comes back as chosen.
    Sobald<QFileDialog>([&](QFileDialog* dialog) {
      TippeName(dialog, eingabe);
      Sobald<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
      static_cast<QDialog*>(dialog)->accept();
    });
    QCOMPARE(dialoge.speichernUnter(nullptr, QStringLiteral("Varneko Daten speichern"),
                                    QStringLiteral("Texte (*.TXT);;Daten(*.Dat)"), endung),
             name);
    QCoreApplication::removeTranslator(&deutsch);
  }

  // A Windows deployment ships Qt's texts as one catalogue qt_de.qm, Debian as qtbase_de.qm; the
  // whole catalogue goes first. Both stand-ins are copies of the installed base catalogue.
  void qtTexteAusDemOrdner_data() {
    QTest::addColumn<QStringList>("dateien");
    QTest::addColumn<QString>("geladen");
    QTest::newRow("wie unter Windows") << QStringList{"qt_de.qm"} << "qt_de.qm";
    QTest::newRow("wie unter Debian") << QStringList{"qtbase_de.qm"} << "qtbase_de.qm";
    QTest::newRow("beide") << QStringList{"qtbase_de.qm", "qt_de.qm"} << "qt_de.qm";
    QTest::newRow("keine") << QStringList{} << QString();
  }
  void qtTexteAusDemOrdner() {
    QFETCH(QStringList, dateien);
    QFETCH(QString, geladen);
    const QString basis =
        QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm");
    QTemporaryDir ordner;
    for (const QString& datei : dateien) QVERIFY(QFile::copy(basis, ordner.filePath(datei)));

    QTranslator uebersetzung;
    QCOMPARE(
        LadeQtUebersetzung(uebersetzung, QLocale(QLocale::German, QLocale::Austria), ordner.path()),
        !geladen.isEmpty());
    QCOMPARE(QFileInfo(uebersetzung.filePath()).fileName(), geladen);
    if (geladen.isEmpty()) return;
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&No"), QStringLiteral("&Nein"));
    QCoreApplication::removeTranslator(&uebersetzung);
  }

  void englischBleibtOhneUebersetzung() {
    QTranslator uebersetzung;
    QVERIFY(!LadeQtUebersetzung(uebersetzung, QLocale(QLocale::English, QLocale::UnitedStates)));
    QVERIFY(uebersetzung.isEmpty());
  }
};

QTEST_MAIN(TestDialoge)
#include "test_dialoge.moc"
