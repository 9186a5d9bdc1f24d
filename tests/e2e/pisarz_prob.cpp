// Pisarz prób awarii: w pętli wykonuje jeden rodzaj zapisu klasami programu na prawdziwym folderze danych
// i po każdym zakończonym zapisie wypisuje wiersz "gotowe N", więc test zabijający go sygnałem wie, co się
// skończyło przed śmiercią. Wiersz "start" znaczy, że folder danych jest już przygotowany jak przy starcie.
//
// pisarz_prob RODZAJ FOLDER_PROGRAMU FOLDER_DANYCH [ILE] [PLIKI...]
//   zapis        nowe zdarzenie "Próba N" (jak z edytora)
//   usuwanie     usuwa "Próba N" po kolei, od 1
//   ustawienia   dni wyprzedzenia = N, a godzina sprawdzenia na przemian wybrana i oddana
//   sprawdzenie  sprawdzenie przypomnień z licznikiem dnia
//   eksport      kopia zapasowa do PLIKI[0] (nadpisywana)
//   import       kopia zapasowa na przemian z PLIKI[0] i PLIKI[1]
// ILE 0 albo brak: bez końca.

#include "backup/KopiaZapasowa.h"
#include "core/Zegar.h"
#include "events/Cykle.h"
#include "events/Magazyn.h"
#include "events/UsuwanieZdarzenia.h"
#include "events/ZapisZdarzenia.h"
#include "reminders/EdytorGodzin.h"
#include "reminders/Powody.h"
#include "reminders/Sprawdzanie.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <exception>
#include <functional>
#include <memory>

namespace {

void wypisz(const QByteArray& wiersz) {
    std::fputs((wiersz + '\n').constData(), stdout);
    std::fflush(stdout);
}

struct Pisarz {
    Sciezki sciezki;
    Zegar zegar;
    std::unique_ptr<Magazyn> magazyn;

    // Jak przy starcie programu: zaopatrzenie folderu danych, ustawienia, baza.
    Magazyn& uruchom() {
        magazyn = std::make_unique<Magazyn>(sciezki, zegar);
        magazyn->uruchom();
        return *magazyn;
    }
};

// Zapis numer n (od 1); plik: argumenty po ILE.
using Zapis = std::function<void(int n)>;

Zapis zapis(Pisarz& p) {
    Magazyn& m = p.uruchom();
    auto cykle = std::make_shared<Cykle>(m.zdarzenia, p.zegar);
    auto zapis = std::make_shared<ZapisZdarzenia>(m.zdarzenia, p.zegar, [cykle] { cykle->rozpiszOdDzis(); });
    return [&p, zapis](int n) {
        PolaEdytora pola;
        pola.rodzaj = Edytor::Przypomnienie;
        pola.opis = QStringLiteral("Próba %1").arg(n);
        pola.uwagi = QStringLiteral("uwagi próby %1").arg(n);
        pola.data = p.zegar.dzis().addDays(1 + n % 300);
        if (!zapis->zapisz(pola, std::nullopt).zapisano()) {
            throw std::runtime_error("odmowa zapisu");
        }
    };
}

Zapis usuwanie(Pisarz& p) {
    Magazyn& m = p.uruchom();
    auto cykle = std::make_shared<Cykle>(m.zdarzenia, p.zegar);
    auto usuwanie = std::make_shared<UsuwanieZdarzenia>(m.zdarzenia, *cykle);
    return [&m, cykle, usuwanie](int n) {
        m.zapytania.otworz(QStringLiteral("SELECT id FROM lumo WHERE opis = :opis"),
                           {{QStringLiteral("opis"), QStringLiteral("Próba %1").arg(n)}});
        const qint64 id = m.zapytania.pusty() ? 0 : m.zapytania.wartosc(0, 0).toLongLong();
        const PlanUsuniecia plan = usuwanie->planuj(id);
        if (plan.krok != PlanUsuniecia::Krok::Pytanie || !usuwanie->wykonaj(plan, m.zegar.dzis().year())) {
            throw std::runtime_error("brak zdarzenia do usunięcia");
        }
    };
}

Zapis ustawienia(Pisarz& p) {
    Magazyn& m = p.uruchom();
    auto godziny = std::make_shared<EdytorGodzin>(m.wybraneGodziny, m.oferowaneGodziny,
                                                  m.sciezki.dane(QStringLiteral("list_godz.dan")),
                                                  m.sciezki.dane(QStringLiteral("combo_godz.dan")));
    return [&m, godziny](int n) {
        if (n % 2 == 1) {
            godziny->dodaj(godziny->oferowane().value(0));
        } else {
            godziny->usun(godziny->wybrane().value(0));
        }
        m.ustawienia->ustaw(&Ustawienia::dni, QString::number(n));
    };
}

Zapis sprawdzenie(Pisarz& p) {
    Magazyn& m = p.uruchom();
    auto sprawdzanie = std::make_shared<Sprawdzanie>(m);
    sprawdzanie->zdarzenie_kom = Powody::START;
    return [sprawdzanie](int) { sprawdzanie->sprawdzTeraz(); };
}

Zapis eksport(Pisarz& p, const QStringList& pliki) {
    p.uruchom();
    return [&p, cel = pliki.value(0)](int) { KopiaZapasowa::eksportuj(p.sciezki, cel); };
}

Zapis import(Pisarz& p, const QStringList& pliki) {
    p.uruchom();
    return [&p, pliki](int n) {
        // Po imporcie program pracuje dalej dopiero po ponownym starcie: tu także.
        KopiaZapasowa::importuj(*p.magazyn, pliki.value((n - 1) % 2));
        p.uruchom();
    };
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication aplikacja(argc, argv);
    const QStringList a = aplikacja.arguments();
    if (a.size() < 4) {
        std::fputs("pisarz_prob RODZAJ FOLDER_PROGRAMU FOLDER_DANYCH [ILE] [PLIKI...]\n", stderr);
        return 2;
    }
    const QString rodzaj = a.at(1);
    Pisarz p{Sciezki::zFolderow(a.at(2), a.at(3)), {}, {}};
    const int ile = a.value(4).toInt();
    const QStringList pliki = a.mid(5);
    try {
        Zapis z;
        if (rodzaj == QStringLiteral("zapis")) {
            z = zapis(p);
        } else if (rodzaj == QStringLiteral("usuwanie")) {
            z = usuwanie(p);
        } else if (rodzaj == QStringLiteral("ustawienia")) {
            z = ustawienia(p);
        } else if (rodzaj == QStringLiteral("sprawdzenie")) {
            z = sprawdzenie(p);
        } else if (rodzaj == QStringLiteral("eksport")) {
            z = eksport(p, pliki);
        } else if (rodzaj == QStringLiteral("import")) {
            z = import(p, pliki);
        } else {
            std::fputs("nieznany rodzaj zapisu\n", stderr);
            return 2;
        }
        wypisz("start");
        for (int n = 1; ile <= 0 || n <= ile; ++n) {
            z(n);
            wypisz("gotowe " + QByteArray::number(n));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
