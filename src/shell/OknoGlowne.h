#pragma once

#include "gui/MiejsceStrony.h"

#include <QMainWindow>
#include <array>
#include <type_traits>
#include <typeinfo>

class PrzyciskStrony;
class QTabWidget;
class Strona;
class Tacka;
struct Kontekst;

// Okno główne: lewa kolumna przycisków stron, zestaw siedmiu stron, zasobnik
// i zasada zamykania. Samo tylko łączy strony; ich treść żyje w klasach stron.
// Strona powstaje przy pierwszym otwarciu (kalendarz przy pokazanym starcie).
// Start okna prowadzi StartProgramu, skalę ekranu śledzi ObserwatorEkranu.
class OknoGlowne : public QMainWindow {
    Q_OBJECT
public:
    explicit OknoGlowne(Kontekst& kontekst, QWidget* rodzic = nullptr);
    ~OknoGlowne() override;

    // Strona S, zbudowana przy pierwszym sięgnięciu. Wywołujący włącza nagłówek strony S.
    template <class S> S* strona() { return static_cast<S*>(miejsce<S>()->strona()); }
    // Strona, jeśli już powstała (odświeżenia nie budują stron na zapas); inaczej nullptr.
    template <class S> S* zbudowana() const { return static_cast<S*>(miejsce<S>()->zbudowana()); }
    // Połączenia ze stroną: od razu albo zaraz po jej zbudowaniu.
    template <class S, class F> void przyStronie(F&& polacz) {
        miejsce<S>()->przyStronie([polacz = std::forward<F>(polacz)](Strona& s) { polacz(static_cast<S&>(s)); });
    }
    // Przełącza zestaw na stronę S (budując ją) bez jej kroków otwarcia i bez zmiany przycisku.
    template <class S> S* przelacz() { return static_cast<S*>(przelacz(numerStrony(typeid(S)))); }

    // Otwarcie strony tak jak jej przyciskiem: zaznaczenie przycisku, przełączenie i kroki otwarcia.
    void otworzStrone(int numer);

    // Zasobnik i zasada zamykania.
    bool tackaWidoczna() const;
    bool ikonaTackiWczytana() const;
    void pokazTacke();
    // Powrót z zasobnika: okno na wierzch, kalendarz na dzisiejszym dniu.
    void pokazOkno();
    // Zakończenie programu (menu zasobnika, "Zakończ" w ustawieniach).
    void zakonczProgram();
    // Następne zamknięcie kończy program zamiast chować okno.
    void pozwolZakonczyc() { m_mogeSkonczyc = true; }
    bool mogeSkonczyc() const { return m_mogeSkonczyc; }
    // Start: zamknięcie znów chowa okno.
    void zatrzymajPrzyZamknieciu() { m_mogeSkonczyc = false; }

signals:
    // Zamknięcie przy pozwoleniu na koniec: program ma się skończyć.
    void zakonczenie();
    // Start i powrót z zasobnika: kalendarz ma pokazać dzisiejszy dzień.
    void naDzisiajZadanie();
    // Polecenie importu zdarzeń z pliku (menu zasobnika).
    void importZadany();

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    struct StronaZPrzyciskiem {
        PrzyciskStrony* przycisk;
        MiejsceStrony* miejsce;
        bool krokiOtwarcia;
    };
    int numerStrony(const std::type_info& typ) const;
    template <class S> MiejsceStrony* miejsce() const {
        static_assert(std::is_base_of_v<Strona, S>, "to nie jest strona okna głównego");
        return m_strony[numerStrony(typeid(S))].miejsce;
    }
    Strona* przelacz(int numer);
    void zaznacz(int numer);
    void najechanie(int numer);
    void opuszczenie(int numer);
    void poZmianieZakladki(int numer);
    void otworzZTacki(int numer);
    void schowaj();

    Kontekst& m_kontekst;
    std::array<StronaZPrzyciskiem, 7> m_strony{};
    QTabWidget* m_zestaw;
    Tacka* m_tacka;
    int m_wybrana = 0;
    bool m_mogeSkonczyc = false;
    bool m_przelaczamZKodu = false;
};
