#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Polecenia wiersza poleceń, które nie otwierają okna: pomoc, nadchodzące zdarzenia dla skryptów
// i pasków stanu, eksport zdarzeń do pliku .ics oraz import bez podglądu. Działają obok uruchomionego programu: bez
// blokady jednej kopii i bez ekranu.
class WierszPolecen {
public:
    explicit WierszPolecen(const QStringList& argumenty);

    // Fałsz: zwykły start z oknem (bez argumentów, "/ukryj", "/pid:…", opcje Qt z jednym myślnikiem).
    static bool dotyczy(int argc, char* argv[]);
    // Polecenie z samym QCoreApplication (zanim powstanie cokolwiek innego); zwraca kod wyjścia.
    static int wykonaj(int argc, char* argv[]);

    static QString pomoc();

private:
    int wykonaj();
    // Komunikat o błędnych opcjach albo nic.
    std::optional<QString> rozbierz(const QStringList& argumenty);
    int wypiszPrzypomnienia();
    int eksportujKalendarz();
    int importujBezPodgladu();

    bool m_pomoc = false;
    bool m_przypomnienia = false;
    bool m_json = false;
    std::optional<int> m_dni;
    std::optional<QString> m_plikIcs;
    std::optional<QString> m_plikImportu;
    bool m_bezPodgladu = false;
    std::optional<QString> m_bladOpcji;
};
