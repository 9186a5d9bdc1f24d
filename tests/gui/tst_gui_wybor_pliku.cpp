/*
 * Tests WyborPliku. filtrQt turns a "description|patterns" filter into Qt's "description
 * (patterns)" form. zbuduj sets the title, Polish labels and DontConfirmOverwrite. doZapisu and
 * doOtwarcia run a blocking file dialog that an Osoba answers from a 20 ms timer. The Osoba must
 * exist before the blocking call: its timer fires inside the dialog's event loop, rejects and
 * records any message box, then either rejects the file dialog or selects the file and accepts it.
 */
#include "gui/WyborPliku.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// Okna plików: filtr "opis|wzorce", polskie podpisy, bez pytania o nadpisanie (pyta program),
// anulowanie jako pusty tekst.
class TestWyborPliku : public QObject {
    Q_OBJECT

    // Osoba przy oknie pliku: gdy okno się pokaże, wpisuje nazwę i zatwierdza albo anuluje.
    // Okienko z pytaniem, które pojawiłoby się po drodze, zostaje zapisane i zamknięte.
    struct Osoba {
        // An empty name makes the helper cancel the dialog instead of choosing a file.
        QString plik; // pusty: anuluj
        // This collects the text of every message box seen while the dialog ran; the test expects
        // none.
        QStringList pytania;
        // The timer is owned by the struct, so polling stops when the Osoba goes out of scope at
        // the end of the test.
        QTimer timer;

        Osoba() {
            timer.setInterval(20);
            // The lambda captures this, so the Osoba has to stay at one address while the timer
            // runs; a local variable does.
            QObject::connect(&timer, &QTimer::timeout, [this] {
                // Polling the active modal widget works because doZapisu and doOtwarcia block in a
                // modal loop that still delivers timer events.
                QWidget* modalne = QApplication::activeModalWidget();
                if (auto* pytanie = qobject_cast<QMessageBox*>(modalne)) {
                    pytania.append(pytanie->text());
                    // Rejecting closes the question so the file dialog can continue; its text
                    // stays in pytania for the final check.
                    pytanie->reject();
                } else if (auto* okno = qobject_cast<QFileDialog*>(modalne)) {
                    if (plik.isEmpty()) {
                        okno->reject();
                    } else {
                        // The full path is selected so the returned name can be compared with the
                        // temporary file path.
                        okno->selectFile(plik);
                        // Zatwierdzenie jak przyciskiem: QFileDialog::accept() przez publiczne QDialog.
                        static_cast<QDialog*>(okno)->accept();
                    }
                }
            });
            // Polling starts immediately in the constructor, before the dialog appears.
            timer.start();
        }
    };

private slots:
    void filtrQt_data() {
        QTest::addColumn<QString>("filtr");
        QTest::addColumn<QString>("qt");
        // A "*.*" pattern becomes "*", and the description keeps its own parentheses, giving a
        // trailing " (*)".
        QTest::newRow("opis z nawiasem, każdy plik") << "Notulnik Kopia Zapasowa (*.prz)|*.*"
                                                     << "Notulnik Kopia Zapasowa (*.prz) (*)";
        // The case of the patterns is preserved, not normalised.
        QTest::newRow("wielkie litery") << "Notulnik Kopia Zapasowa (*.prz)|*.PRZ"
                                        << "Notulnik Kopia Zapasowa (*.prz) (*.PRZ)";
        // Semicolon-separated patterns become space-separated inside one pair of parentheses.
        QTest::newRow("kilka wzorców") << "Obrazy|*.png;*.jpg"
                                       << "Obrazy (*.png *.jpg)";
        // A filter without '|' is already in Qt form and is returned unchanged.
        QTest::newRow("filtr Qt bez zmian") << "Zapytania (*.sql)"
                                            << "Zapytania (*.sql)";
    }
    void filtrQt() {
        QFETCH(QString, filtr);
        QFETCH(QString, qt);
        QCOMPARE(WyborPliku::filtrQt(filtr), qt);
    }

    void oknoPoPolsku_data() {
        QTest::addColumn<int>("tryb");
        QTest::addColumn<QString>("zatwierdz");
        // The accept mode goes through the data table as an int and is cast back to
        // QFileDialog::AcceptMode in the test.
        QTest::newRow("zapis") << int(QFileDialog::AcceptSave) << "Zapisz";
        QTest::newRow("otwarcie") << int(QFileDialog::AcceptOpen) << "Otwórz";
    }
    void oknoPoPolsku() {
        QFETCH(int, tryb);
        QFETCH(QString, zatwierdz);
        auto okno = WyborPliku::zbuduj(QFileDialog::AcceptMode(tryb), QStringLiteral("Eksport"),
                                       QStringLiteral("Notulnik Kopia Zapasowa (*.prz)|*.*"));
        QCOMPARE(okno->windowTitle(), QStringLiteral("Eksport"));
        QCOMPARE(okno->labelText(QFileDialog::Accept), zatwierdz);
        QCOMPARE(okno->labelText(QFileDialog::Reject), QStringLiteral("Anuluj"));
        // The dialog itself must not confirm overwriting; wybor() checks that no question appears.
        QVERIFY(okno->testOption(QFileDialog::DontConfirmOverwrite));
        // Użytkownik widzi opis z wzorcem "*.prz", choć okno pokazuje każdy plik.
        auto* typy = okno->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        QVERIFY(typy);
        // The item omits the appended " (*)": the pattern part is hidden, so users see "*.prz"
        // while every file is listed.
        QCOMPARE(typy->itemText(0), QStringLiteral("Notulnik Kopia Zapasowa (*.prz)"));
    }

    void wybor_data() {
        QTest::addColumn<bool>("zapis");
        QTest::addColumn<bool>("istnieje");
        QTest::addColumn<bool>("anuluj");
        QTest::newRow("zapis nowego pliku") << true << false << false;
        // The overwrite row expects the existing file to be returned without any message box.
        QTest::newRow("zapis na istniejący: okno nie pyta") << true << true << false;
        QTest::newRow("zapis anulowany") << true << false << true;
        QTest::newRow("otwarcie istniejącego") << false << true << false;
        QTest::newRow("otwarcie anulowane") << false << true << true;
    }
    void wybor() {
        QFETCH(bool, zapis);
        QFETCH(bool, istnieje);
        QFETCH(bool, anuluj);
        QTemporaryDir folder;
        // The name has no extension; the test expects it back exactly, so nothing is appended to
        // it.
        const QString plik = folder.filePath(QStringLiteral("kopia"));
        if (istnieje) {
            // Opening for writing creates an empty file, which is enough for the "exists" cases.
            QFile f(plik);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // The Osoba is created before the blocking call so its timer is already running when the
        // dialog opens.
        Osoba osoba;
        osoba.plik = anuluj ? QString() : plik;
        WyborPliku wybor;
        const QString filtr = QStringLiteral("Notulnik Kopia Zapasowa (*.prz)|*.*");
        // In save mode the target path is also passed as the starting name.
        const QString wynik = zapis ? wybor.doZapisu(QStringLiteral("Eksport"), filtr, plik)
                                    : wybor.doOtwarcia(QStringLiteral("Importowanie"), filtr);
        // Cancel must give an empty QString, not the starting path.
        QCOMPARE(wynik, anuluj ? QString() : plik);
        // No question may appear in any case, including saving over an existing file.
        QCOMPARE(osoba.pytania, QStringList());
    }
};

QTEST_MAIN(TestWyborPliku)
#include "tst_gui_wybor_pliku.moc"
