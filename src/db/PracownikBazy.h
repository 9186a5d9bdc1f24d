#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

class Baza;
class Zegar;

// Praca na bazie: dostaje połączenie, na którym ma czytać i pisać.
using PracaNaBazie = std::function<void(Baza&)>;
// Dokończenie pracy na wątku programu: wyjątek pracy albo pusty wskaźnik.
using PoPracy = std::function<void(std::exception_ptr)>;

// Jeden wątek bazy na cały program, z własnym połączeniem z plikiem bazy i zegarem programu. Prace idą
// po kolei, w kolejności zlecenia; dokończenie każdej wraca przez pętlę zdarzeń wątku programu do
// obiektu, który ją zlecił (obiekt już usunięty: wynik przepada). Nikt na nic nie czeka: okno przez cały
// czas obsługuje kliknięcia, a wątek pracy nigdy nie prosi o okienko (to robi dokończenie).
class PracownikBazy : public QObject {
    Q_OBJECT
public:
    explicit PracownikBazy(const Baza& baza);
    ~PracownikBazy() override;

    void zlec(QObject* cel, PracaNaBazie praca, PoPracy poPracy);

    // Praca z wynikiem: `gotowe` dostaje wynik na wątku programu; wyjątek pracy albo samego `gotowe`
    // trafia do `blad` (też na wątku programu), nigdy do pętli zdarzeń.
    template <class W>
    void zlec(QObject* cel, std::function<W(Baza&)> praca, std::function<void(W&)> gotowe,
              std::function<void(std::exception_ptr)> blad) {
        auto wynik = std::make_shared<std::optional<W>>();
        zlec(
            cel, [wynik, praca = std::move(praca)](Baza& baza) { wynik->emplace(praca(baza)); },
            [wynik, gotowe = std::move(gotowe), blad = std::move(blad)](std::exception_ptr wyjatek) {
                try {
                    if (wyjatek) {
                        std::rethrow_exception(wyjatek);
                    }
                    gotowe(**wynik);
                } catch (...) {
                    blad(std::current_exception());
                }
            });
    }

    // `potem` raz, gdy nie zostanie żadna zlecona praca (od razu, gdy już nie ma żadnej).
    void poBezczynnosci(QObject* cel, std::function<void()> potem);

    // Prace zlecone, których dokończenie jeszcze nie wróciło na wątek programu.
    int wToku() const { return m_wToku; }

signals:
    // Ostatnia zlecona praca wróciła na wątek programu.
    void bezczynny();

private:
    struct Zlecenie {
        PracaNaBazie praca;
        QPointer<QObject> cel;
        const QObject* zrodlo; // ten sam cel, tylko do porównania na wątku pracy
        PoPracy poPracy;
        QString plik;
    };
    void petla();
    void dokoncz(const Zlecenie& z, std::exception_ptr wyjatek);

    const Baza& m_baza;
    int m_wToku = 0; // tylko wątek programu
    std::mutex m_mutex;
    std::condition_variable m_jest;
    std::deque<Zlecenie> m_kolejka;
    bool m_koniec = false;
    std::thread m_watek;
};
