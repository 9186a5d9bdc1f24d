/*
 * Builds the calendar legend: a small square per kind colour, plus white squares with thick red
 * and black borders for today and the selected day. Each square sits beside its label. The entries
 * are laid out in a grid three wide, each entry spanning a square column and a label column.
 */
#include "calendar/okna/LegendaKalendarza.h"

#include "events/KoloryRodzajow.h"
#include "gui/KolorBGR.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>

namespace {

constexpr int BOK = 16;
constexpr int RAMKA = 4;
const QColor OBRYS(0x40, 0x40, 0x40);

// Kwadrat legendy: wypełniony kolorem rodzaju albo biały z grubą ramką.
class Kwadrat : public QWidget {
public:
    Kwadrat(const QColor& wypelnienie, const QColor& ramka, QWidget* rodzic)
        : QWidget(rodzic), m_wypelnienie(wypelnienie), m_ramka(ramka) {
        setFixedSize(BOK, BOK);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // A default-constructed ramka is invalid, which selects the plain colour square with a
        // thin outline.
        if (m_ramka.isValid()) {
            p.fillRect(rect(), m_ramka);
            // With BOK 16 and RAMKA 4 the white centre is 8 by 8 pixels inside a 4-pixel border.
            p.fillRect(rect().adjusted(RAMKA, RAMKA, -RAMKA, -RAMKA), m_wypelnienie);
            return;
        }
        // Cienka ciemna ramka: jasne kolory (np. przypomnienia) nie giną na tle strony.
        p.fillRect(rect(), OBRYS);
        p.fillRect(rect().adjusted(1, 1, -1, -1), m_wypelnienie);
    }

private:
    QColor m_wypelnienie;
    QColor m_ramka;
};

} // namespace

LegendaKalendarza::LegendaKalendarza(QWidget* rodzic) : QWidget(rodzic) {
    using namespace KoloryRodzajow;
    struct Pozycja {
        QColor wypelnienie;
        QColor ramka;
        const char* podpis;
    };
    const Pozycja POZYCJE[] = {
        {naQColor(Urodziny), {}, "Urodziny"},
        {naQColor(Imieniny), {}, "Imieniny"},
        {naQColor(Rocznice), {}, "Rocznica"},
        {naQColor(Przypomnienie), {}, "Przypomnienie"},
        {naQColor(Swieto), {}, "Święto (wolne)"},
        {naQColor(Wazny), {}, "Ważny dzień"},
        {naQColor(NiedzielaHandlowa), {}, "Niedziela handlowa"},
        {Qt::white, Qt::red, "Dzisiaj"},
        {Qt::white, Qt::black, "Wybrany dzień"},
    };
    auto* uklad = new QGridLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setHorizontalSpacing(6);
    uklad->setVerticalSpacing(5);
    // Trzy kolumny pod panelem dnia: panel zostaje szeroki, a długie napisy mieszczą się w linii.
    constexpr int KOLUMNY = 3;
    int i = 0;
    for (const Pozycja& p : POZYCJE) {
        const QString podpis = QString::fromUtf8(p.podpis);
        auto* kwadrat = new Kwadrat(p.wypelnienie, p.ramka, this);
        // The square carries its label as its accessible name, so assistive tools announce the
        // kind rather than an unnamed widget.
        kwadrat->setAccessibleName(podpis);
        // Entry i goes to row i / 3, square at column 2·(i % 3), label right after it. Example:
        // entry 4 lands in row 1, columns 2 and 3. The nine entries fill three rows.
        uklad->addWidget(kwadrat, i / KOLUMNY, 2 * (i % KOLUMNY));
        uklad->addWidget(new QLabel(podpis, this), i / KOLUMNY, 2 * (i % KOLUMNY) + 1);
        ++i;
    }
    for (int k = 0; k < KOLUMNY; ++k) {
        // Only label columns stretch, so the squares keep their fixed size.
        uklad->setColumnStretch(2 * k + 1, 1);
    }
    setAccessibleName(QStringLiteral("Legenda"));
}
