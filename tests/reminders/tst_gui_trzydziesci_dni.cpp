#include "FolderTestowy.h"
#include "SrodowiskoBazy.h"
#include "StraznikZapisujacy.h"
#include "events/Magazyn.h"
#include "reminders/Powody.h"
#include "reminders/okna/Przypomnienia.h"

#include <QTest>
#include <malloc.h>
#include <map>
#include <memory>

#if defined(__SANITIZE_ADDRESS__)
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// Bajty żywej sterty (pod ASan z jego licznika: zwolniona pamięć czeka tam w kwarantannie).
size_t zajetaSterta() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

} // namespace

// Trzydzieści dni w zasobniku na zegarze programu: północe, takt co godzinę, godziny użytkownika, dwa
// wznowienia i ponowny start dają dokładnie te pokazania okna, które wynikają z reguł (wyprzedzenie,
// limit dnia liczony także przez restart), a pamięć ostatniego dnia nie rośnie względem pierwszego.
class TestTrzydziesciDni : public QObject {
    Q_OBJECT

    struct Program {
        FolderTestowy folder;
        Zegar zegar;
        std::unique_ptr<Magazyn> magazyn;
        std::unique_ptr<Przypomnienia> p;
        QStringList bledy;

        // Jak start programu: magazyn z folderu, przypomnienia, sprawdzenie startowe.
        void uruchom() {
            p.reset();
            magazyn.reset();
            magazyn = std::make_unique<Magazyn>(folder.sciezki(), zegar);
            magazyn->uruchom();
            p = std::make_unique<Przypomnienia>(
                *magazyn, FolderTestowy::folderProgramuZBudowy() + QStringLiteral("/icons/lupa.png"),
                straznikZapisujacy(bledy), KomunikatRoku{});
            p->zaplanujTerminy();
            czekajNaPrace(*magazyn);
        }
        // Pokazane okno: osoba je zamyka, a chwila pokazania trafia do dnia.
        void zapiszPokazanie(std::map<int, QStringList>& pokazania) {
            if (p->komunikatZbudowany() && p->komunikat().isVisible()) {
                pokazania[zegar.dzis().day()].append(zegar.teraz().toString(QStringLiteral("hh:mm")));
                p->komunikat().hide();
            }
        }
    };

private slots:
    void pokazaniaDzienPoDniu() {
        Program prog;
        prog.zegar.ustaw(QDateTime(QDate(2025, 6, 1), QTime(7, 0)));
        prog.uruchom();
        Magazyn& m = *prog.magazyn;
        Ustawienia& u = *m.ustawienia;
        u.ustaw(&Ustawienia::razy, 3);
        u.ustaw(&Ustawienia::dni, QStringLiteral("3"));
        for (bool Ustawienia::*wylaczony : {&Ustawienia::stSwieto, &Ustawienia::stWazny, &Ustawienia::stNiedziele,
                                            &Ustawienia::stImieniny, &Ustawienia::stRocznica}) {
            u.ustaw(wylaczony, false);
        }
        m.wybraneGodziny.wpisy = {QStringLiteral("08:00"), QStringLiteral("16:00")};
        m.wybraneGodziny.zapisz(m.sciezki.dane(QStringLiteral("list_godz.dan")));
        const auto dodaj = [&](const QString& opis, const QString& data, const QString& rodzaj, const QString& usun) {
            Zdarzenie z = Zdarzenie::wDniu(opis, rodzaj, QDate::fromString(data, Qt::ISODate));
            z.usun = usun;
            wstawWiersz(m.zapytania, z);
        };
        dodaj(QStringLiteral("Ala"), QStringLiteral("1990-06-03"), QStringLiteral("Urodziny"), QString());
        dodaj(QStringLiteral("Ola"), QStringLiteral("1985-06-14"), QStringLiteral("Urodziny"), QString());
        dodaj(QStringLiteral("Rachunek"), QStringLiteral("2025-06-20"), QStringLiteral("Przypomnienie"),
              QStringLiteral("tak"));
        dodaj(QStringLiteral("Wizyta"), QStringLiteral("2025-06-29"), QStringLiteral("Przypomnienie"),
              QStringLiteral("nie"));

        std::map<int, QStringList> pokazania;
        size_t pamiecDnia1 = 0;
        // Start o 7:00 pierwszego dnia, jak z autostartu: sprawdzenie startowe.
        prog.p->sprawdz(Powody::START);
        QVERIFY(czekajNaPrace(*prog.magazyn));
        prog.zapiszPokazanie(pokazania);
        for (int dzien = 1; dzien <= 30; ++dzien) {
            for (int godzina = dzien == 1 ? 8 : 0; godzina < 24; ++godzina) {
                const QDate data(2025, 6, dzien);
                // Wznowienia po uśpieniu i ponowny start w środku dnia, przed taktem tej godziny.
                if ((dzien == 5 || dzien == 12) && godzina == 6) {
                    prog.zegar.ustaw(QDateTime(data, QTime(5, 59)));
                    prog.p->sprawdz(Powody::WZNOWIENIE);
                    QVERIFY(czekajNaPrace(*prog.magazyn));
                    prog.zapiszPokazanie(pokazania);
                }
                if (dzien == 18 && godzina == 10) {
                    prog.zegar.ustaw(QDateTime(data, QTime(9, 59)));
                    prog.uruchom();
                    prog.p->sprawdz(Powody::START);
                    QVERIFY(czekajNaPrace(*prog.magazyn));
                    prog.zapiszPokazanie(pokazania);
                }
                prog.zegar.ustaw(QDateTime(data, QTime(godzina, 0)));
                prog.p->obsluzTakt();
                QVERIFY(czekajNaPrace(*prog.magazyn));
                prog.zapiszPokazanie(pokazania);
            }
            if (dzien == 1) {
                pamiecDnia1 = zajetaSterta();
            }
        }
        const size_t pamiecDnia30 = zajetaSterta();
        QCOMPARE(prog.bledy, QStringList());

        // Reguły: wyprzedzenie 3 dni i dzień po ("Wczoraj"), limit 3 na dzień, sprawdzenia o północy, 8:00
        // i 16:00, po wznowieniu i po starcie. Jednorazowe przypomnienie znika po swoim dniu (21. już go nie ma);
        // wznowienie 5. czerwca nie ma czego pokazać.
        const QStringList zwykly = {QStringLiteral("00:00"), QStringLiteral("08:00"), QStringLiteral("16:00")};
        std::map<int, QStringList> oczekiwane;
        for (int dzien : {2, 3, 4, 11, 13, 14, 15, 17, 19, 20, 26, 27, 28, 29, 30}) {
            oczekiwane[dzien] = zwykly;
        }
        oczekiwane[1] = {QStringLiteral("07:00"), QStringLiteral("08:00"), QStringLiteral("16:00")};
        // Wznowienie przed 8:00 zabiera trzecie miejsce w limicie.
        oczekiwane[12] = {QStringLiteral("00:00"), QStringLiteral("05:59"), QStringLiteral("08:00")};
        // Po restarcie licznik dnia z pliku ustawień: start jest trzecim sprawdzeniem, 16:00 już ponad limit.
        oczekiwane[18] = {QStringLiteral("00:00"), QStringLiteral("08:00"), QStringLiteral("09:59")};
        QCOMPARE(pokazania, oczekiwane);

        // Pamięć: dzień 30 w granicy 5% dnia 1.
        qInfo("sterta: dzień 1 %zu B, dzień 30 %zu B", pamiecDnia1, pamiecDnia30);
        QVERIFY2(pamiecDnia30 <= pamiecDnia1 + pamiecDnia1 / 20,
                 qPrintable(QStringLiteral("dzień 1: %1 B, dzień 30: %2 B").arg(pamiecDnia1).arg(pamiecDnia30)));
    }
};

QTEST_MAIN(TestTrzydziesciDni)
#include "tst_gui_trzydziesci_dni.moc"
