#include "calendar/okna/MalarzKomorki.h"

#include "calendar/okna/SiatkaMiesiaca.h"

#include <QPainter>

namespace {

constexpr KolorBGR CZARNY = 0x00000000;
constexpr KolorBGR CZERWONY = 0x000000FF;
constexpr KolorBGR NIEBIESKI = 0x00FF0000;

constexpr int SOBOTA = 5;
constexpr int NIEDZIELA = 6;

// Ramka pełnymi pasami: grubość dokładnie w pikselach, zawsze wewnątrz komórki.
void ramka(QPainter& malarz, const QRect& obszar, int grubosc, const QColor& kolor) {
    malarz.fillRect(QRect(obszar.left(), obszar.top(), obszar.width(), grubosc), kolor);
    malarz.fillRect(QRect(obszar.left(), obszar.bottom() - grubosc + 1, obszar.width(), grubosc), kolor);
    malarz.fillRect(QRect(obszar.left(), obszar.top(), grubosc, obszar.height()), kolor);
    malarz.fillRect(QRect(obszar.right() - grubosc + 1, obszar.top(), grubosc, obszar.height()), kolor);
}

} // namespace

MalarzKomorki::MalarzKomorki(const SiatkaMiesiaca& kalendarz, QObject* rodzic)
    : QStyledItemDelegate(rodzic), m_kalendarz(kalendarz) {}

void MalarzKomorki::paint(QPainter* malarz, const QStyleOptionViewItem& opcja, const QModelIndex& indeks) const {
    const SiatkaMiesiaca& k = m_kalendarz;
    const int kolumna = indeks.column();
    const int wiersz = indeks.row();
    const QString t = indeks.data(Qt::DisplayRole).toString();

    // Ostatnia kolumna i ostatni wiersz pikseli komórki to linia siatki; reszta to wnętrze,
    // którego prawa i dolna krawędź (prawo, dol) już do niego nie należą.
    const int lewo = opcja.rect.left();
    const int gora = opcja.rect.top();
    const int prawo = opcja.rect.right();
    const int dol = opcja.rect.bottom();
    const QRect wnetrze(QPoint(lewo, gora), QPoint(prawo - 1, dol - 1));

    malarz->save();

    // Tło z ramką 1 px zachodzącą na linie sąsiadów, więc między komórkami zostaje jedna linia.
    malarz->fillRect(QRect(QPoint(lewo - 1, gora - 1), QPoint(prawo, dol)), naQColor(k.kolorSiatki()));
    malarz->fillRect(wnetrze, naQColor(k.kolorTla()));

    // Paski: różne kolory znaczników tego dnia w kolejności dodania, najwyżej cztery.
    QList<KolorBGR> kolory;
    for (const ZnacznikDnia& znacznik : k.znaczniki()) {
        if (znacznik.dzien == t && !kolory.contains(znacznik.kolor)) {
            kolory.append(znacznik.kolor);
        }
    }
    const int paskow = std::min<int>(int(kolory.size()), NAJWIECEJ_PASKOW);
    if (paskow > 0) {
        const int iLewo = lewo + 1;
        const int iPrawo = prawo - 1;
        const int szerokosc = (iPrawo - iLewo) / paskow;
        for (int i = 0; i < paskow; ++i) {
            const int od = iLewo + i * szerokosc;
            // Ostatni pasek bierze resztę z dzielenia, żeby sięgnąć do krawędzi.
            const int doX = i == paskow - 1 ? iPrawo : od + szerokosc;
            malarz->fillRect(QRect(od, gora + 1, doX - od, (dol - 1) - (gora + 1)), naQColor(kolory[i]));
        }
    }

    // Ramki w kolejności: wybrany, Dzisiaj, dziś z zegara; czerwona rysowana później wygrywa.
    const bool wybrana = indeks == k.currentIndex() && k.ramkaZaznaczenia() && !t.isEmpty() && wiersz != 0;
    if (wybrana) {
        ramka(*malarz, wnetrze, GRUBOSC_RAMKI, naQColor(CZARNY));
    }
    if (!k.tekstDzisiaj().isEmpty() && t == k.tekstDzisiaj()) {
        ramka(*malarz, wnetrze, GRUBOSC_RAMKI, naQColor(CZERWONY));
    }
    const QDate dzis = k.dzis();
    if (k.ramkaDzisiaj() && dzis.year() == k.rok() && dzis.month() == k.miesiac() && QString::number(dzis.day()) == t) {
        ramka(*malarz, wnetrze, GRUBOSC_RAMKI, naQColor(CZERWONY));
    }

    // Liczba raz, na samym wierzchu: nad paskami i ramkami. Weekend i nagłówek
    // zachowują swoje kolory, żeby sobota i niedziela odróżniały się od dni roboczych.
    QFont czcionka = k.font();
    KolorBGR kolorTekstu = CZARNY;
    if (wiersz == 0) {
        czcionka.setBold(k.pogrubionyNaglowek());
        kolorTekstu = k.kolorNaglowka();
    } else if (kolumna == NIEDZIELA && !t.isEmpty()) {
        kolorTekstu = CZERWONY;
    } else if (kolumna == SOBOTA && !t.isEmpty()) {
        kolorTekstu = NIEBIESKI;
    }
    malarz->setFont(czcionka);
    malarz->setPen(naQColor(kolorTekstu));
    malarz->drawText(wnetrze, Qt::AlignCenter, t);

    malarz->restore();
}
