#pragma once

#include <QApplication>
#include <functional>

// Ostatnia zapora: wyjątek, który ominął strażnika, kończy się okienkiem błędu, a nie zamknięciem programu.
class Aplikacja : public QApplication {
public:
    Aplikacja(int& argc, char** argv) : QApplication(argc, argv) {}

    void ustawObslugeBledu(std::function<void(std::exception_ptr)> obsluga) { m_obsluga = std::move(obsluga); }
    bool notify(QObject* odbiorca, QEvent* zdarzenie) override;

private:
    std::function<void(std::exception_ptr)> m_obsluga;
};
