#pragma once

#include <QObject>

struct Kontekst;

// Polecenia dotyczące całego programu: ponowne uruchomienie, kasowanie wpisów użytkownika, deinstalator.
class PoleceniaProgramu : public QObject {
    Q_OBJECT
public:
    explicit PoleceniaProgramu(Kontekst& kontekst, QObject* rodzic = nullptr);

    // Uruchamia nową kopię ("/pid:<numer>") i każe tej się zakończyć; gdy start się nie uda, nic się nie dzieje.
    void resetujProgram();
    // Po potwierdzeniu usuwa wszystkie wpisy użytkownika; święta, dni ważne i niedziele handlowe zostają.
    void usunWszystko();
    // Uruchamia deinstalator z folderu programu i pokazuje w okienku, co powiedział;
    // brak deinstalatora nie jest zgłaszany.
    void odinstaluj();

signals:
    void zakonczProgram();

private:
    Kontekst& m_kontekst;
};
