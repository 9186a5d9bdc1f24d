#pragma once

#include "events/Zdarzenia.h"

#include <QDate>
#include <QString>

// Jedno zdarzenie z pliku kalendarza albo kontaktów, zanim trafi do bazy.
struct WpisImportu {
    // Rodzaje do wyboru w podglądzie, w kolejności listy.
    enum class Rodzaj { Urodziny, Imieniny, Rocznica, Przypomnienie };

    int wiersz = 0; // wiersz pliku, w którym zaczyna się wpis
    QDate data;     // rok RokNieznany, gdy plik go nie podał
    QString opis;
    QString uwagi;
    QString uid; // UID z pliku albo pusty
    Rodzaj rodzaj = Rodzaj::Przypomnienie;
    QString godzina;     // "HH:mm" czasu polskiego albo pusty (cały dzień)
    QString powtarzanie; // kod usun przypomnienia: "tak", "nie", "n01" … "n12"
    bool przypominaj = true;
    QString powodPominiecia; // niepusty: tego zdarzenia nie da się zapisać w programie
    QString uwagaImportu;    // niepusta: zapis zmieni coś, co plik mówi (np. dni serii); pokazuje ją podgląd

    bool doZapisu() const { return powodPominiecia.isEmpty(); }
    bool rokZnany() const { return data.year() != RokNieznany; }
    // Plik mówi, że roku nie zna: data w roku RokNieznany, ale tylko dla rodzajów, które to dopuszczają,
    // tak jak w edytorze; vCard i iCalendar przechodzą przez tę samą regułę.
    void ustawRokNieznany();
    // Słowo kolumny rodzaj ("Rocznice", nie "Rocznica").
    QString slowoKolumny() const;

    // Wiersz tabeli zdarzeń tak, jak zapisałby go edytor (data_dodania dopisuje zapis).
    Zdarzenie zdarzenie() const;
    // Słowo listy rodzajów ("Rocznica", nie "Rocznice").
    static QString nazwa(Rodzaj r);
    static QList<Rodzaj> rodzaje();
};
