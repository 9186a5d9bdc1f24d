/*
 * Checks the last-resort exception handling of Aplikacja: an exception thrown from a timer slot
 * reaches the installed error handler as an exception_ptr, and the event loop keeps running.
 */
#include "core/Blad.h"
#include "gui/Straznik.h"
#include "shell/Aplikacja.h"

#include <QTest>
#include <QTimer>

// Ostatnia zapora: wyjątek, który ominął strażnika, nie kończy programu,
// tylko trafia do obsługi błędu; pętla zdarzeń działa dalej.
class TestAplikacja : public QObject {
    Q_OBJECT

private slots:
    void wyjatekZZdarzeniaNieKonczyProgramu() {
        auto* aplikacja = static_cast<Aplikacja*>(qApp);
        QStringList bledy;
        aplikacja->ustawObslugeBledu([&](std::exception_ptr e) { bledy << tekstWyjatku(e); });
        bool drugiLicznik = false;
        QTimer::singleShot(0, this, [] { throw Blad(QStringLiteral("Błąd w liczniku")); });
        // Fires only if the loop survived the zero-delay throw; QTRY_VERIFY polls until it does or
        // times out.
        QTimer::singleShot(10, this, [&] { drugiLicznik = true; });
        QTRY_VERIFY(drugiLicznik);
        QCOMPARE(bledy, QStringList{QStringLiteral("Błąd w liczniku")});
        aplikacja->ustawObslugeBledu({});
    }
};

int main(int argc, char* argv[]) {
    Aplikacja aplikacja(argc, argv);
    TestAplikacja test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_gui_aplikacja.moc"
