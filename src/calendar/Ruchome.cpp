#include "calendar/Ruchome.h"

#include "calendar/tm.h"
#include "store/Baza.h"
#include "store/Zapytanie.h"
#include "store/Zegar.h"

#include <QStringList>
#include <array>

namespace {

struct Swieto {
    const char* opis;
    int odWielkanocy; // dni od Niedzieli Wielkanocnej
    const char* rodzaj;
};

constexpr std::array<Swieto, 12> swieta = {{{"Wielkanoc", 0, "swieto"},
                                            {"Poniedziałek Wielkanocny", 1, "swieto"},
                                            {"Wielka Sobota", -1, "wazny"},
                                            {"Wielki Piątek", -2, "wazny"},
                                            {"Wielki Czwartek", -3, "wazny"},
                                            {"Tłusty Czwartek", -52, "wazny"},
                                            {"Boże Ciało", 60, "swieto"},
                                            {"Popielec", -46, "wazny"},
                                            {"Niedziela Palmowa", -7, "wazny"},
                                            {"Wniebowstąpienie Pańskie", 42, "wazny"},
                                            {"Zielone Świątki", 49, "wazny"},
                                            {"Niedziela Miłosierdzia Bożego", 7, "wazny"}}};

QString wCudzyslowie(const QString& wartosc) {
    return QLatin1Char('"') + wartosc + QLatin1Char('"');
}

QString wstawienie(const SwietoRuchome& s, bool doPrzypomnien) {
    QStringList wartosci = {s.opis,
                            s.data.toString(QStringLiteral("yyyy-MM-dd")),
                            s.rodzaj,
                            QStringLiteral("ruchome"),
                            QString::number(s.data.year()),
                            DodajZero(s.data.month()),
                            DodajZero(s.data.day())};
    QString kolumny = QStringLiteral("opis,data,rodzaj,rodzaj2,rok,miesiac,dzien");
    if (doPrzypomnien) {
        wartosci.append(QStringLiteral("tak"));
        kolumny += QStringLiteral(",przyp");
    }
    for (QString& w : wartosci) {
        w = wCudzyslowie(w);
    }
    return QStringLiteral("INSERT INTO lumo (") + kolumny + QStringLiteral(") VALUES (") +
           wartosci.join(QLatin1Char(',')) + QStringLiteral(");");
}

} // namespace

std::vector<SwietoRuchome> swietaRuchome(int rok, const KomunikatRoku& komunikat) {
    const QDate wielkanoc = dataWielkanocy(rok, komunikat);
    std::vector<SwietoRuchome> wynik;
    wynik.reserve(swieta.size());
    for (const Swieto& s : swieta) {
        wynik.push_back({QString::fromUtf8(s.opis), QString::fromUtf8(s.rodzaj), wielkanoc.addDays(s.odWielkanocy)});
    }
    return wynik;
}

Ruchome::Ruchome(Zapytanie& baza, const Zegar& zegar, KomunikatRoku komunikat)
    : m_baza(baza), m_zegar(zegar), m_komunikat(std::move(komunikat)) {}

void Ruchome::kopiuj_ruchomeClick(int rok) {
    zapisz(swietaRuchome(rok, m_komunikat), false);
}

void Ruchome::kopiuj_ruchome_2Click() {
    // Święto zachowuje tegoroczną datę do końca swojego dnia, od następnego bierze przyszłoroczną;
    // każde rozstrzyga się osobno.
    const QDate dzis = m_zegar.dzis();
    std::vector<SwietoRuchome> wynik = swietaRuchome(dzis.year(), m_komunikat);
    std::vector<SwietoRuchome> przyszloroczne;
    for (std::size_t i = 0; i < wynik.size(); ++i) {
        if (wynik[i].data < dzis) {
            if (przyszloroczne.empty()) {
                przyszloroczne = swietaRuchome(dzis.year() + 1, m_komunikat);
            }
            wynik[i] = przyszloroczne[i];
        }
    }
    zapisz(wynik, true);
}

void Ruchome::zapisz(const std::vector<SwietoRuchome>& swietaRoku, bool doPrzypomnien) {
    // Usunięcie i wstawienia razem: nieudany zapis zostawia poprzedni komplet.
    m_baza.baza().transakcja([&] {
        m_baza.wykonaj(QStringLiteral("DELETE FROM lumo WHERE rodzaj2 = \"ruchome\""));
        for (const SwietoRuchome& s : swietaRoku) {
            m_baza.wykonaj(wstawienie(s, doPrzypomnien));
        }
    });
}
