#pragma once

#include "settings/PlikIni.h"

#include <QDate>
#include <QString>
#include <span>
#include <variant>

// Wszystkie ustawienia sekcji "Main" pliku "ustawienia.ini", każde w swoim polu.
class Ustawienia {
public:
    enum class Grupa { OknoGlowne, OknoPrzypomnien, OknoOpisow };
    using Pole = std::variant<bool Ustawienia::*, int Ustawienia::*, QString Ustawienia::*, QDate Ustawienia::*>;
    struct Klucz {
        const char* nazwa;
        const char* domyslna; // tak, jak zapisuje się ją w pliku
        Pole pole;
        Grupa grupa;
    };

    static const QString SEKCJA;
    static const QDate NIGDY; // 01.01.1900

    explicit Ustawienia(const QString& sciezkaPliku);

    // Klucze w kolejności, w jakiej start je przetwarza.
    static std::span<const Klucz> klucze();

    // Brakujący klucz grupy dostaje wartość domyślną, potem każdy jest czytany do swojego pola.
    void zapewnijIOdczytaj(Grupa grupa);
    // Sam odczyt grupy: brakujący klucz ma wartość domyślną, a plik zostaje nietknięty.
    void odczytaj(Grupa grupa);

    // Zapisuje wartość do pliku i dopiero po udanym zapisie do pola.
    void ustaw(bool Ustawienia::*pole, bool wartosc);
    void ustaw(int Ustawienia::*pole, int wartosc);
    void ustaw(QString Ustawienia::*pole, const QString& wartosc);
    void ustaw(QDate Ustawienia::*pole, const QDate& wartosc);

    static const Klucz& kluczPola(const Pole& pole);

    PlikIni INI;

    // Okno główne
    QString dni = QStringLiteral("14");
    int razy = 3;
    int licznik = 0;
    QDate data_razy = NIGDY;
    bool ekran_co_godzine = true;
    bool dzwiek_co_godzine = true;
    bool RunWindows = true;
    bool stUrodziny = true;
    bool stImieniny = true;
    bool stRocznica = true;
    bool stWazny = true;
    bool stSwieto = true;
    bool stNiedziele = true;
    bool stPrzypomnienie = true;
    bool stUrodzinykalendarz = true;
    bool stImieninyKalendarz = true;
    bool stRocznicaKalendarz = true;
    bool stWaznyKalendarz = true;
    bool stSwietoKalendarz = true;
    bool stNiedzieleKalendarz = true;
    bool stPrzypomnienieKalendarz = true;
    bool stSprStart = true;
    bool stSprWznowienie = true;
    bool stSprZmiana = true;
    bool stStartUkryj = true;
    QString CzasEkran = QStringLiteral("2"); // w połówkach sekundy
    QString baza_ = QStringLiteral("baza_3");
    bool stPowiadomieniePulpitu = true;
    // Okno przypomnień
    QDate dataNiePokazujDzisiaj = NIGDY;
    bool stNiePokazujDzisiaj = false;
    // Okno szybkich opisów
    QString OpisReakcja = QStringLiteral("pytaj");

private:
    template <class T> void zapiszPole(T Ustawienia::*pole, const T& wartosc, const QString& tekst);
    void odczytaj(const Klucz& klucz);
};

// Dni wyprzedzenia przypomnień (ustawienie "dni"), także do wklejenia w SQL: tylko liczba całkowita 0-365.
// Każdy inny tekst z pliku ustawień liczy się jak 14, żeby plik nie mógł zmienić zapytania.
int dniWyprzedzenia(const QString& dni);
