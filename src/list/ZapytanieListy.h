#pragma once

#include "db/Instrukcja.h"

#include <QDate>
#include <QString>

class Zapytanie;
class Zegar;

// Zapytanie strony listy i stan jej filtrów. Tekst składa się zawsze z pięciu części w tej
// kolejności: str + warunek + szuk + sort + RodzajSort. Każda akcja filtra strony ma tu swoją
// metodę; strona tylko pokazuje stan (indeksy pól, znaczniki) i wykonuje zapytanie.
class ZapytanieListy {
public:
    // Pozycje pola "Filtr rodzaju".
    enum FiltrRodzaju : int {
        Wszystko = 0,
        TylkoUrodziny,
        TylkoImieniny,
        TylkoRocznice,
        TylkoSwieta,
        TylkoWazneDni,
        TylkoUrodzinyImieninyRocznice,
        TylkoSwietaIWazneDni,
        TylkoNiedzieleHandlowe,
        TylkoPrzypomnienia,
        TylkoDodanePrzezeMnie,
    };
    // Pozycje pola "Sortuj po:".
    enum Porzadek : int { ZaIleDni = 0, Opisie, Rodzaju, WedlugPorzadkuDodawania };

    explicit ZapytanieListy(const Zegar& zegar);

    // Zapytania bazowe z lista.sql i lista2.sql; str wybiera według pola powtórzeń.
    void ustawZapytania(const QString& zapytanie1, const QString& zapytanie2);

    // Części zapytania.
    const QString& str() const { return m_str; }
    const QString& warunek() const { return m_warunek; }
    const QString& szuk() const { return m_szuk; }
    const QString& sort() const { return m_sort; }
    const QString& RodzajSort() const { return m_rodzajSort; }

    // Pełny tekst i jego parametry (tekst szukany trafia do bazy tylko jako parametr).
    QString tekst() const;
    Parametry parametry() const;
    void otworz(Zapytanie& baza) const;
    // Zapytanie bazowe w bieżącej kolejności, bez filtra, szukania i kierunku (odświeżenie po usunięciu
    // z kalendarza).
    QString tekstBezFiltra() const;

    // Stan kontrolek strony.
    int rodzaj() const { return m_rodzaj; }
    int porzadek() const { return m_porzadek; }
    bool rosnaco() const { return m_rosnaco; }
    bool dodaneDzisiaj() const { return m_dodaneDzisiaj; }
    bool powtorzenia() const { return m_powtorzenia; }
    bool filtrWlaczony() const { return m_filtrWlaczony; }
    bool filtrDatyWidoczny() const { return m_filtrDatyWidoczny; }
    const QString& szukany() const { return m_szukany; } // tekst szukania w mocy
    // Tekst w polu szukania: wpisany, ale jeszcze nieszukany, zostaje przy zmianie kolejności
    // i znika razem z szukaniem.
    const QString& poleSzukania() const { return m_poleSzukania; }

    // Akcje filtra strony.
    void ustawRodzaj(int indeks);
    void ustawKolejnosc(int indeks);
    void odwrocKierunek();
    void tylkoDodaneDzisiaj(bool zaznaczone);
    // "Filtruj": zakres obu dni włącznie, po dacie zdarzenia albo (dodane) po dacie wpisania.
    void filtrujZakres(const QDate& od, const QDate& doDnia, bool dodane);
    void odslonFiltrDaty();
    // "OK" filtra daty: dzien 0, miesiac 0 i rok 0 znaczą "dowolny".
    void filtrujDate(int dzien, int miesiac, int rok);
    void wpiszSzukanie(const QString& tekst) { m_poleSzukania = tekst; }
    void szukajTekstu(const QString& tekst);
    void ustawPowtorzenia(bool zaznaczone);
    // Pełne wyłączenie filtra: "Anuluj" szukania, "Anuluj" filtra daty, "Anuluj filtr", "Wyłącz filtr".
    void wylaczFiltr();

private:
    void wylaczFiltrDaty();
    void wylaczPorzadek();
    void wyczyscSzukanie();
    void ustawPorzadek(int indeks);

    const Zegar& m_zegar;
    QString m_zapytanie1;
    QString m_zapytanie2;

    QString m_str;
    QString m_warunek = QStringLiteral(" ");
    QString m_szuk;
    QString m_sort = QStringLiteral("order by dni ");
    QString m_rodzajSort = QStringLiteral(" ASC ");

    QString m_szukany;
    QString m_poleSzukania;
    int m_rodzaj = Wszystko;
    int m_porzadek = ZaIleDni;
    bool m_rosnaco = true;
    bool m_dodaneDzisiaj = false;
    bool m_powtorzenia = false;
    bool m_filtrWlaczony = false;
    bool m_filtrDatyWidoczny = false;
};
