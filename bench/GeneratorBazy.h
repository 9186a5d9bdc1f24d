#pragma once

#include <QString>
#include <QTemporaryDir>

// Duża, realistyczna baza do pomiarów: baza startowa programu i 10 000 zdarzeń
// wszystkich rodzajów, w tym 300 przypomnień cyklicznych z ich powtórzeniami.
struct RozmiarBazy {
    int zdarzenia = 10000;
    int cykliczne = 300;
};

// Kopiuje bazę startową do plikDocelowy i dopisuje zdarzenia (stałe ziarno losowania).
void generujDuzaBaze(const QString& bazaStartowa, const QString& plikDocelowy, RozmiarBazy rozmiar = {});

// Duża baza w pliku folderu tymczasowego, który znika razem z obiektem.
struct DuzaBazaWPliku {
    explicit DuzaBazaWPliku(const QString& folderProgramu);
    QTemporaryDir katalog;
    QString plik = katalog.filePath(QStringLiteral("baza.db"));
};

// Zapytanie listy z folderu programu z porządkiem "dni do wystąpienia", jak na starcie programu.
QString zapytanieListyPoDniach(const QString& folderProgramu);
