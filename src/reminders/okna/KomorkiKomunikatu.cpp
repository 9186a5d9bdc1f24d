/*
 * Item delegate for the reminder grid. In data rows (row > 0) it fills the RODZAJ cell with a
 * colour picked from the text the cell contains. In the POKAZ cell it draws m_lupa centred on top
 * of normal painting. Coloured text uses a font shrunk to fit the column and is elided if it is
 * still too wide. Row 0 and all other cells use plain QStyledItemDelegate painting.
 */
#include "reminders/okna/KomorkiKomunikatu.h"

#include <QPainter>
#include <QTableView>
#include <array>

namespace {

// A substring to look for and the fill colour used when it is found.
struct KolorTekstu {
    const char* tekst;
    QColor kolor;
};

// Kolejność ma znaczenie: późniejszy pasujący tekst nadpisuje wcześniejszy.
const std::array<KolorTekstu, 7> KOLORY = {{
    {"Urodziny", QColor(0xFF, 0xFF, 0x00)},
    {"Imieniny", QColor(0x00, 0xFF, 0xFF)},
    {"Rocznica", QColor(0x00, 0xFF, 0x00)},
    {"Przypomnienie", QColor(0xA6, 0xCA, 0xF0)},
    {"Święto", QColor(0xFF, 0x80, 0x80)},
    {"Ważny", QColor(0xC0, 0xC0, 0xC0)},
    {"Niedziela Handlowa", QColor(0xFF, 0x80, 0x40)},
}};

// Odstęp napisu od lewej i prawej krawędzi komórki.
constexpr int MARGINES = 6;

// Czcionka o piksel, dwa mniejsza, aż napis zmieści się w szerokości (kolumny mają stałą szerokość,
// a zastępcza czcionka bywa szersza); poniżej 9 pikseli już nie: wtedy napis jest skracany.
QFont czcionkaMieszczaca(QFont czcionka, const QString& tekst, int szerokosc) {
    // A font set in points has no pixel size (-1), so the real pixel size from QFontInfo is taken
    // first and the loop below can work in pixels.
    if (czcionka.pixelSize() <= 0) {
        czcionka.setPixelSize(QFontInfo(czcionka).pixelSize());
    }
    // A 13 px font too wide at 13 and 12 but fitting at 11 returns 11. The loop never goes below
    // 9.
    while (czcionka.pixelSize() > 9 && QFontMetrics(czcionka).horizontalAdvance(tekst) > szerokosc) {
        czcionka.setPixelSize(czcionka.pixelSize() - 1);
    }
    return czcionka;
}

} // namespace

std::optional<QColor> kolorRodzaju(const QString& tekst) {
    std::optional<QColor> wynik;
    for (const KolorTekstu& k : KOLORY) {
        // Substring match, so "Urodziny (36)" matches. Text that contains both "Urodziny" and
        // "Ważny" ends grey, because the later entry wins.
        if (tekst.contains(QString::fromUtf8(k.tekst))) {
            wynik = k.kolor;
        }
    }
    return wynik;
}

KomorkiKomunikatu::KomorkiKomunikatu(const QPixmap& lupa, QObject* rodzic)
    : QStyledItemDelegate(rodzic), m_lupa(lupa) {}

void KomorkiKomunikatu::paint(QPainter* malarz, const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const {
    // Wiersz 0 to nagłówki: rysowany zwyczajnie.
    if (indeks.row() > 0 && indeks.column() == KolumnaKomunikatu::RODZAJ) {
        // A RODZAJ cell with no known substring falls through to default painting.
        if (const auto kolor = kolorRodzaju(indeks.data().toString())) {
            rysujRodzaj(malarz, opcje, indeks, *kolor);
            return;
        }
    }
    QStyledItemDelegate::paint(malarz, opcje, indeks);
    if (indeks.row() > 0 && indeks.column() == KolumnaKomunikatu::POKAZ) {
        // Drawn after the default painting, so it appears on top of the cell's normal content.
        rysujLupe(malarz, opcje.rect);
    }
}

void KomorkiKomunikatu::rysujRodzaj(QPainter* malarz, const QStyleOptionViewItem& opcje, const QModelIndex& indeks,
                                    const QColor& kolor) const {
    malarz->save();
    // Clipping keeps the rectangle and any text overflow inside this cell.
    malarz->setClipRect(opcje.rect);
    malarz->setPen(Qt::black);
    malarz->setBrush(kolor);
    // Shrunk by one pixel so the black outline stays inside the cell rectangle.
    malarz->drawRect(opcje.rect.adjusted(0, 0, -1, -1));
    // Tekst na wysokości liczonej od wiersza 1, jak w całej kolumnie.
    const auto* widok = qobject_cast<const QTableView*>(opcje.widget);
    // The vertical position uses row 1's height rather than this cell's height: with a 24 px row
    // and a 16 px font, y = top + 4.
    const int wysokoscWiersza = widok != nullptr ? widok->rowHeight(1) : opcje.rect.height();
    const QString tekst = indeks.data().toString();
    const QFont czcionka = czcionkaMieszczaca(opcje.font, tekst, opcje.rect.width() - 2 * MARGINES);
    const QFontMetrics miary(czcionka);
    const int y = opcje.rect.top() + (wysokoscWiersza - miary.height()) / 2;
    malarz->setFont(czcionka);
    malarz->drawText(QPoint(opcje.rect.left() + MARGINES, y + miary.ascent()),
                     miary.elidedText(tekst, Qt::ElideRight, opcje.rect.width() - 2 * MARGINES));
    malarz->restore();
}

void KomorkiKomunikatu::rysujLupe(QPainter* malarz, const QRect& komorka) const {
    if (m_lupa.isNull()) {
        return;
    }
    // The logical size is used, so a high-DPI pixmap is centred by its on-screen size.
    const QSize rozmiar = m_lupa.deviceIndependentSize().toSize();
    malarz->drawPixmap(komorka.left() + (komorka.width() - rozmiar.width()) / 2,
                       komorka.top() + (komorka.height() - rozmiar.height()) / 2, m_lupa);
}
