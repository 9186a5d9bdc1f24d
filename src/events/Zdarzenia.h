#pragma once

#include <QDate>
#include <QLatin1String>
#include <QSet>
#include <QString>
#include <array>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

class Baza;

// Słowa kolumny rodzaj.
namespace Rodzaj {
inline constexpr QLatin1String Urodziny{"Urodziny"};
inline constexpr QLatin1String Imieniny{"Imieniny"};
inline constexpr QLatin1String Rocznice{"Rocznice"};
inline constexpr QLatin1String Przypomnienie{"Przypomnienie"};
inline constexpr QLatin1String Swieto{"swieto"};
inline constexpr QLatin1String Wazny{"wazny"};
inline constexpr QLatin1String NiedzielaHandlowa{"niedziela handlowa"};
} // namespace Rodzaj

// Słowa kolumny rodzaj2: pochodzenie wiersza świątecznego.
namespace Rodzaj2 {
inline constexpr QLatin1String Stale{"stale"};
inline constexpr QLatin1String Ruchome{"ruchome"};
} // namespace Rodzaj2

// Rok urodzin i rocznic nieznany: 1604, jak u imienin — przestępny, więc 29 lutego też się mieści,
// a starsze wersje programu czytają taki wiersz jak każdy inny (pokażą tylko dziwny wiek).
inline constexpr int RokNieznany = 1604;

// Urodziny albo rocznica z rokiem nieznanym: bez wieku i bez numeru rocznicy.
bool rokNieznany(const QString& rodzaj, int rok);

// Dzień z tekstów kolumn rok, miesiac i dzien albo z kolumny data ("yyyy-MM-dd"), gdy jest w kalendarzu:
// rok 1…9999 (cztery cyfry pola daty), miesiąc 1…12, dzień w tym miesiącu. Inaczej nic.
std::optional<QDate> dzienZKolumn(const QString& rok, const QString& miesiac, const QString& dzien);
std::optional<QDate> dzienZDaty(const QString& data);

// Kody kolumny usun.
namespace Usun {
inline constexpr QLatin1String Jednorazowe{"tak"}; // usuwane po swoim dniu
inline constexpr QLatin1String CoRok{"nie"};
inline constexpr QLatin1String CoMiesiac{"n01"};
inline constexpr QLatin1String CoDwaMiesiace{"n02"};
inline constexpr QLatin1String CoKwartal{"n03"};
inline constexpr QLatin1String CoPolRoku{"n06"};
inline constexpr QLatin1String Co12Miesiecy{"n12"};
inline constexpr QLatin1String Powtorzenie{"gen"}; // wiersz wygenerowany ze źródła serii
// Kody źródeł serii cyklicznych.
inline constexpr std::array<QLatin1String, 5> Cykle{CoMiesiac, CoDwaMiesiace, CoKwartal, CoPolRoku, Co12Miesiecy};

// Miesiące cyklu źródła serii ("n01" … "n12"); 0 dla każdego innego kodu.
int miesiaceCyklu(const QString& kod);
} // namespace Usun

// Wartości kolumny przyp.
namespace Przyp {
inline constexpr QLatin1String Tak{"tak"};
inline constexpr QLatin1String Nie{"nie"};
} // namespace Przyp

// Jeden wiersz tabeli lumo. Kolumny tekstowe: NULL w bazie to QString o isNull().
struct Zdarzenie {
    qint64 id = 0; // 0: wiersz jeszcze niezapisany
    QString opis;
    QString opis2; // uwagi; na powtórzeniu tylko znacznik "1"
    QString data;  // "yyyy-MM-dd"; imieniny z rokiem 1604
    QString rodzaj;
    QString rodzaj2;
    QString rok; // tekst dziesiętny bez zer wiodących
    QString miesiac;
    QString dzien;
    QString przyp;
    QString usun;
    QString data_dodania;           // "yyyy-MM-dd hh:mm:ss"
    QString godzina;                // godzina przypomnienia "hh:mm" (kolumna zapas1)
    std::optional<qint64> idZrodla; // id źródła powtórzenia (kolumna zapas2)
    // Z tabeli tozsamosc, gdy odczyt ją dołącza (wpisy użytkownika); poza tym puste.
    QString uid;
    QString zmieniono; // "yyyy-MM-dd hh:mm:ss" czasu lokalnego: ostatnia zmiana

    // Rok, miesiąc i dzień z daty, tak jak piszą je generatory.
    static Zdarzenie wDniu(const QString& opis, const QString& rodzaj, const QDate& dzien);

    // Święto, dzień ważny albo niedziela handlowa: liczone przez program, nie do usunięcia.
    bool obliczony() const;
    bool powtorzenie() const { return usun == Usun::Powtorzenie; }
    // Urodziny, imieniny, rocznica albo przypomnienie, bez powtórzeń serii: wiersz z tożsamością.
    bool wpisUzytkownika() const;
    // Urodziny albo rocznica bez roku: bez wieku i bez numeru rocznicy.
    bool bezRoku() const;
    // Klucz indeksu unikalnego: ten sam opis w tym samym dniu (rok, miesiąc, dzień) to ten sam wpis.
    QString kluczDnia() const;
    // Imieniny bez roku (edytor zapisuje rok wpisania, eksport rok 1970): te same imieniny w każdym roku.
    QString kluczImienin() const;
    // Źródło serii cyklicznej (bez "nie", które powtarza się regułą roczną bez wierszy).
    bool zrodloSerii() const { return Usun::miesiaceCyklu(usun) > 0; }
    // Id wiersza, który niesie serię: źródło dla powtórzenia, sam wiersz dla reszty.
    qint64 idSerii() const { return powtorzenie() && idZrodla ? *idZrodla : id; }
};

// Wiersze pochodne jednego generatora, zastępowane zawsze w całości.
enum class Pochodne {
    SwietaRuchome,     // rodzaj2 "ruchome"
    NiedzieleHandlowe, // rodzaj "niedziela handlowa"
    Powtorzenia,       // usun "gen"
};

// Brama tabeli lumo: jedyne miejsce z instrukcjami na wierszach zdarzeń. Wartości zawsze
// wiązane parametrami; błąd bazy leci jako SQLite::Exception. Wpis użytkownika zmienia razem z wierszem
// także jego tożsamość (db/Tozsamosc) w tej samej transakcji.
class Zdarzenia {
public:
    explicit Zdarzenia(Baza& baza);

    std::optional<Zdarzenie> wczytaj(qint64 id) const;

    // Nowy wiersz użytkownika: opis, opis2, data, rodzaj, rok, miesiac, dzien, przyp,
    // data_dodania, usun, zapas1 — każda wartość jako tekst (brak to pusty tekst, nie NULL).
    // Zwraca nowe id. Ten sam opis w tym samym dniu: wyjątek, który rozpoznaje powtorzonyWpis().
    // uid: UID z pliku importu; pusty daje nowy.
    qint64 dodaj(const Zdarzenie& z, const QString& uid = {});
    // Zmienia wiersz z.id w tych samych kolumnach bez data_dodania; reszta zostaje. Licznik zmian w górę.
    // Zwraca false, gdy wiersza już nie ma.
    bool zmien(const Zdarzenie& z);
    // Zostawia nagrobek UID-u. Zwraca false, gdy wiersza już nie było.
    bool usun(qint64 id);

    // Najwcześniejsza data serii (źródło albo jego powtórzenia) od dziś, według daty lokalnej.
    std::optional<QDate> najblizszaWSerii(qint64 idSerii) const;
    // Klucze dnia (kluczDnia()) wszystkich wierszy, a imienin także kluczImienin(): sprawdzenie tysięcy
    // wpisów jednym odczytem.
    QSet<QString> kluczeDni() const;
    // Źródła serii cyklicznych ("n01" … "n12") w kolejności tabeli.
    std::vector<Zdarzenie> zrodlaSerii() const;
    // Wpisy użytkownika (urodziny, imieniny, rocznice, przypomnienia) bez powtórzeń serii, po id, z UID-em
    // i chwilą zmiany; wiersz bez tożsamości (starsza baza tylko do odczytu) ma UID dawnego eksportu.
    std::vector<Zdarzenie> wpisyUzytkownika() const;
    // To samo po jednym wierszu, bez trzymania wszystkich naraz (eksport tysięcy wpisów).
    void dlaWpisowUzytkownika(const std::function<void(const Zdarzenie&)>& dla) const;

    // W jednej transakcji: usuwa wszystkie wiersze generatora i wstawia nowe jedną przygotowaną
    // instrukcją. Wiersz, który już jest (ten sam opis w tym samym dniu, np. wpis użytkownika),
    // zostaje pominięty. Kolumny o wartości NULL (isNull) zostają puste; id i data_dodania nie są pisane.
    void zastapPochodne(Pochodne ktore, const std::vector<Zdarzenie>& wiersze);

private:
    void zglosZapis(qint64 id);
    QString zapytanieWpisowUzytkownika() const;
    // Całe wiersze wyniku zapytania bez parametrów.
    std::vector<Zdarzenie> wiersze(const QString& sql) const;
    void dlaWierszy(const QString& sql, const std::function<void(const Zdarzenie&)>& dla) const;

    Baza& m_baza;
};

// Wyjątek z naruszenia indeksu unikalnego (ten sam opis w tym samym dniu).
bool powtorzonyWpis(const std::exception& blad);
