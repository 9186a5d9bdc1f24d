/*
 * Checks that JezykPolski::ustaw makes Qt's own widgets Polish whatever the system locale. The
 * test relaunches its own executable with "--dziecko" under a forced non-Polish locale. The child
 * calls ustaw, prints six strings from tekstyWidzetowQt, and the parent compares them by position.
 * brakTlumaczeniaNieZatrzymuje runs in this process with an empty translation folder.
 */
#include "gui/JezykPolski.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

namespace {

// Co widać w widżetach Qt po ustawieniu języka; jedna wartość w wierszu, w stałej kolejności.
QStringList tekstyWidzetowQt() {
    QCalendarWidget kalendarz;
    kalendarz.setSelectedDate(QDate(2026, 12, 16));
    // Looks up the calendar's inner widgets by their object names; if one is missing, its line is
    // empty and the comparison fails instead of crashing.
    const auto* miesiac = kalendarz.findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
    const auto* widok = kalendarz.findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    QDialogButtonBox przyciski(QDialogButtonBox::Cancel);
    QFileSystemModel pliki;
    // The order is fixed: system locale name, month button, the header in column 1 of the calendar
    // view, the Cancel button, the file model's first header, and the short date. The parent
    // indexes these lines by position.
    return {QLocale::system().name(),
            miesiac ? miesiac->text() : QString(),
            widok ? widok->model()->index(0, 1).data().toString() : QString(),
            przyciski.button(QDialogButtonBox::Cancel)->text(),
            pliki.headerData(0, Qt::Horizontal).toString(),
            QLocale().toString(QDate(2026, 12, 16), QLocale::ShortFormat)};
}

} // namespace

// Polski w kalendarzyku, oknie plików i przyciskach Qt, jakikolwiek jest język systemu.
// Każdy język w osobnym procesie: Qt czyta język systemu raz, przy starcie.
class TestJezykPolski : public QObject {
    Q_OBJECT

private slots:
    void polskiPrzyKazdymJezykuSystemu_data() {
        QTest::addColumn<QString>("jezyk");
        QTest::newRow("C.UTF-8") << QStringLiteral("C.UTF-8");
        QTest::newRow("en_US.UTF-8") << QStringLiteral("en_US.UTF-8");
    }
    void polskiPrzyKazdymJezykuSystemu() {
        QFETCH(QString, jezyk);
        QProcess dziecko;
        QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
        // All four variables get the same value, so none of them keeps a Polish setting inherited
        // from the parent.
        for (const char* zmienna : {"LC_ALL", "LANG", "LANGUAGE", "LC_MESSAGES"}) {
            srodowisko.insert(QString::fromLatin1(zmienna), jezyk);
        }
        dziecko.setProcessEnvironment(srodowisko);
        // The child is this same binary, running the branch of main that handles the "--dziecko"
        // argument.
        dziecko.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--dziecko")});
        QVERIFY(dziecko.waitForFinished(30000));
        QCOMPARE(dziecko.exitCode(), 0);
        const QStringList teksty = QString::fromUtf8(dziecko.readAllStandardOutput()).split(u'\n');
        // Qt::endl leaves a trailing empty element, so at least six elements are required, not
        // exactly six.
        QVERIFY2(teksty.size() >= 6, qPrintable(teksty.join(u'|')));
        // Test ma sens tylko wtedy, gdy system naprawdę nie jest polski.
        QVERIFY2(!teksty[0].startsWith(QStringLiteral("pl")), qPrintable(teksty[0]));
        QCOMPARE(teksty[1], QStringLiteral("grudzień"));
        QCOMPARE(teksty[2], QStringLiteral("pon."));
        QCOMPARE(teksty[3], QStringLiteral("Anuluj"));
        QCOMPARE(teksty[4], QStringLiteral("Nazwa"));
        QCOMPARE(teksty[5], QStringLiteral("16.12.2026"));
    }

    // Bez pliku tłumaczenia: jedna uwaga w dzienniku, układ polski i tak ustawiony.
    void brakTlumaczeniaNieZatrzymuje() {
        QTemporaryDir pusty;
        QTranslator tlumaczenie;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Brak polskiego tłumaczenia Qt")));
        // With no translation file in the folder, ustaw returns false and logs the expected
        // warning, yet the default locale still becomes Polish.
        QVERIFY(!JezykPolski::ustaw(tlumaczenie, pusty.path()));
        QCOMPARE(QLocale().language(), QLocale::Polish);
    }
};

// A hand-written main, instead of QTEST_MAIN, lets the child print its strings and exit without
// running any test.
int main(int argc, char* argv[]) {
    QApplication aplikacja(argc, argv);
    if (QCoreApplication::arguments().contains(QStringLiteral("--dziecko"))) {
        QTranslator tlumaczenie;
        JezykPolski::ustaw(tlumaczenie);
        QTextStream(stdout) << tekstyWidzetowQt().join(u'\n') << Qt::endl;
        return 0;
    }
    TestJezykPolski test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_gui_jezyk.moc"
