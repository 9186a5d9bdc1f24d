#pragma once

#include <QList>
#include <QMetaType>
#include <QObject>
#include <mutex>

// Co zmieniło się w zdarzeniach od ostatniego ogłoszenia.
struct ZmianaZdarzen {
    QList<qint64> zapisane; // dodane albo zmienione wiersze użytkownika
    QList<qint64> usuniete;
    bool wiele = false;    // zmienił się zbiór wierszy bez listy id (porządki, import, podmiana bazy)
    bool pochodne = false; // wiersze liczone przez program (święta ruchome, niedziele, powtórzenia)
    // Okno, z którego ruszyła zmiana (tylko do porównania): tam wraca zaznaczenie po zapisie i usunięciu.
    const QObject* zrodlo = nullptr;

    bool pusta() const { return zapisane.isEmpty() && usuniete.isEmpty() && !wiele && !pochodne; }
    // Czy zmiana dotyczy wierszy użytkownika (nie samych pochodnych).
    bool wierszeUzytkownika() const { return !zapisane.isEmpty() || !usuniete.isEmpty() || wiele; }
};
Q_DECLARE_METATYPE(ZmianaZdarzen)

class Baza;

// Jedyny właściciel wiadomości "zdarzenia się zmieniły". Brama tabeli zdarzeń notuje tu każdy
// zatwierdzony zapis, z dowolnego wątku; ogłoszenie idzie raz, na wątku programu, w najbliższym obrocie
// pętli (kilka zapisów jednej akcji to jedno ogłoszenie). Okna, budzik i zasobnik tylko go słuchają.
class ZmianyZdarzen : public QObject {
    Q_OBJECT
public:
    ZmianyZdarzen();

    void zapisano(qint64 id);
    void usunieto(qint64 id);
    void zmienionoWiele();
    void przeliczonoPochodne();

    // Od teraz do końca zakresu zapisy na tym wątku pochodzą z podanego okna.
    class Zrodlo {
    public:
        explicit Zrodlo(const QObject* okno);
        ~Zrodlo();
        Zrodlo(const Zrodlo&) = delete;
        Zrodlo& operator=(const Zrodlo&) = delete;

    private:
        const QObject* m_poprzednie;
    };

    // Ogłasza od razu to, co zebrane (np. przed ponownym startem programu).
    void oglos();

signals:
    void zmienione(const ZmianaZdarzen& zmiana);

private:
    template <class F> void notuj(F&& zmien);

    std::mutex m_mutex;
    ZmianaZdarzen m_zebrane;
    bool m_zaplanowane = false;
};

// Instrukcja na wielu wierszach naraz (porządki, kasowanie): ogłoszenie, gdy coś zmieniła.
void zglosZmianeWielu(const Baza& baza, int zmienioneWiersze);
