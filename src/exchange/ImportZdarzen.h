#pragma once

#include "exchange/WpisImportu.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>
#include <vector>

class Baza;
class Zdarzenia;
class Zegar;
struct PostepCzytania;

// Stan podglądu importu: wpisy z pliku z zaznaczeniem i znacznikiem "już jest" albo "zmienione", zmiana
// rodzaju i zapis zaznaczonych w jednej transakcji. Okno podglądu tylko to pokazuje i przekazuje zmiany.
// Wpis pliku trafia w wiersz bazy najpierw po UID-zie, potem po opisie i dniu (imieniny bez roku).
class ImportZdarzen {
public:
    struct Pozycja {
        WpisImportu wpis;
        bool zaznaczona = false;
        bool juzJest = false;   // ten sam wpis już jest w bazie: ten sam UID bez zmian albo opis w tym samym dniu
        bool zmieniona = false; // w bazie jest wpis o tym UID-zie, a plik go zmienił: zapis go zmienia
        qint64 istniejacy = 0;  // id wiersza o tym samym UID-zie
    };
    struct Wynik {
        int dodane = 0;
        int zmienione = 0;
        int pominiete = 0; // niezaznaczone, nie do zapisania i takie, które w międzyczasie już były
    };

    // Wpisy użytkownika z bazy, z którymi porównuje się wpisy pliku.
    struct StanBazy {
        QSet<QString> dni;
        QHash<QString, Zdarzenie> poUid;

        static StanBazy odczytaj(Zdarzenia& zdarzenia);
        // Ustawia "już jest", "zmienione" i wiersz o tym samym UID-zie.
        void ocen(Pozycja& p) const;
    };
    // Plik przeczytany i porównany z bazą: wszystko, co okno dostaje z pracy w tle.
    struct Odczyt {
        std::vector<Pozycja> pozycje;
        StanBazy baza;
    };

    ImportZdarzen(Baza& baza, Zdarzenia& zdarzenia, const Zegar& zegar);

    // Czyta plik i porównuje go z bazą; na dowolnym połączeniu, więc i na wątku pracy. Blad przy złym pliku.
    static Odczyt odczytaj(const QString& sciezka, Baza& baza, const QDate& dzis, PostepCzytania* postep = nullptr);
    // Wpisy już porównane z bazą (z pracy w tle); poprzednia zawartość przepada.
    void przyjmij(Odczyt odczyt);
    // Czyta plik tu i teraz (Blad przy złym pliku; wtedy poprzednia zawartość zostaje).
    void wczytaj(const QString& sciezka);

    const std::vector<Pozycja>& pozycje() const { return m_pozycje; }
    // Fałsz dla wpisu, którego nie da się zapisać (nie można go zaznaczyć).
    bool zaznacz(size_t i, bool zaznaczona);
    // Czy rodzaj wpisu można zmienić: wpis do zapisania albo pominięty tylko z powodu rodzaju (rocznica
    // z przyszłą datą może być przypomnieniem co rok). Powód z pliku zostaje przy każdym rodzaju.
    bool rodzajDoZmiany(size_t i) const;
    // Zmienia rodzaj; "już jest" zostaje, bo ten sam opis w tym samym dniu jest jeden, jakiegokolwiek rodzaju.
    // Powód pominięcia zależny od rodzaju liczy się od nowa: wpis bez powodu wraca zaznaczony.
    void ustawRodzaj(size_t i, WpisImportu::Rodzaj rodzaj);
    int zaznaczone() const;

    // Zaznaczone wpisy przez bramę zdarzeń w jednej transakcji, potem powtórzenia cykliczne jak po zapisie
    // z edytora. Błąd bazy wycofuje całość.
    Wynik importuj();

private:
    Baza& m_baza;
    Zdarzenia& m_zdarzenia;
    const Zegar& m_zegar;
    std::vector<Pozycja> m_pozycje;
    StanBazy m_stanBazy;
};
