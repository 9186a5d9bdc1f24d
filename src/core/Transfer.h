#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QUrl>
#include <functional>
#include <memory>
#include <utility>

// Pojedyncze żądanie HTTP(S): aktualizacji i synchronizacji z serwerem kalendarza. Robotę robi Qt Network
// w module "siec", ładowanym przy pierwszym użyciu sieci, więc start programu nie ładuje bibliotek sieci
// (ani krb5, ani proxy). Zasady (dokąd wolno iść, ile przyjąć, co znaczy kod) zostają po stronie programu.
namespace Transfer {

enum class Metoda { Get, Head, Put, Delete, Propfind, Report, Mkcalendar };

using Naglowki = QList<std::pair<QByteArray, QByteArray>>;

// Nagłówek bez względu na wielkość liter; pusty, gdy go nie ma.
inline QByteArray naglowek(const Naglowki& naglowki, QByteArrayView nazwa) {
    for (const auto& [n, w] : naglowki) {
        if (n.compare(nazwa, Qt::CaseInsensitive) == 0) {
            return w;
        }
    }
    return {};
}

// Jak skończył się transfer.
struct Koniec {
    bool bladSieci = false; // zerwane, odrzucone, przerwane po limicie ciszy albo kod błędu HTTP
    int status = 0;         // kod HTTP; 0, gdy odpowiedź nie przyszła
    qint64 dlugosc = -1;    // Content-Length; -1, gdy serwer go nie podał
    Naglowki naglowki;      // nagłówki odpowiedzi (ETag, Location…)
    // Odcisk SHA-256 (szesnastkowo) certyfikatu serwera, któremu system nie ufa; wtedy transfer przerwany.
    QByteArray odciskNiezaufanego;

    bool udany() const { return !bladSieci && status == 200; }
};

struct Zadanie {
    Metoda metoda = Metoda::Get;
    QUrl adres;
    Naglowki naglowki;
    QByteArray tresc;         // treść żądania (PUT, PROPFIND, REPORT)
    int limitCiszyMs = 30000; // tyle bez żadnego bajtu i koniec z błędem sieci
    // Certyfikat, któremu człowiek zaufał dla tego serwera (odcisk jak w Koniec); inne niezaufane odpadają.
    QByteArray zaufanyOdcisk;
    // Przekierowanie kończy transfer z jego kodem i nagłówkiem Location; decyduje wołający (Qt zmieniłby
    // PROPFIND w GET przy 301).
    bool przekierowaniaRecznie = false;
    // Czy wolno pójść za przekierowaniem pod ten adres; bez niej każde przekierowanie przerywa transfer.
    std::function<bool(const QUrl&)> przekierowanie;
    // Kolejny kawałek treści z kodem HTTP odpowiedzi. Wolno tu usunąć transfer: dalszych wywołań nie będzie.
    std::function<void(int status, QByteArrayView kawalek)> dane;
    // Zawsze ostatnie wywołanie, chyba że transfer usunięto wcześniej.
    std::function<void(const Koniec&)> koniec;
};

// Biegnący transfer; usunięcie przerywa go bez żadnego wywołania zwrotnego.
class Bieg {
public:
    virtual ~Bieg() = default;
};

// Połączenia jednego właściciela, w jego wątku. Każdy Bieg trzeba usunąć przed Siecią.
class Siec {
public:
    virtual ~Siec() = default;
    virtual std::unique_ptr<Bieg> wyslij(Zadanie zadanie) = 0;
};

// Funkcja modułu: extern "C" Transfer::Siec* notulnik_nowa_siec(); wywołujący usuwa wynik.
using FabrykaSieci = Siec* (*)();
inline constexpr char FABRYKA_SIECI[] = "notulnik_nowa_siec";
inline constexpr char MODUL_SIECI[] = "siec";

} // namespace Transfer
