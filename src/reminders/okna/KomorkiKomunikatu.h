#pragma once

#include <QColor>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <optional>

// Kolumny siatki okna przypomnień.
namespace KolumnaKomunikatu {
constexpr int ZA_DNI = 0;
constexpr int OPIS = 1;
constexpr int RODZAJ = 2;
constexpr int DZIEN_TYG = 3;
constexpr int DATA = 4;
constexpr int GODZINA = 5;
constexpr int POKAZ = 6;
constexpr int ID = 7;
constexpr int LICZBA = 8;
} // namespace KolumnaKomunikatu

// Kolor komórki "Rodzaj" po tekście, który zawiera; z kilku pasujących wygrywa ostatni.
std::optional<QColor> kolorRodzaju(const QString& tekst);

// Rysuje w wierszach danych kolor rodzaju w kolumnie "Rodzaj" i lupę w kolumnie "Pokaż".
class KomorkiKomunikatu : public QStyledItemDelegate {
public:
    KomorkiKomunikatu(const QPixmap& lupa, QObject* rodzic);

    void paint(QPainter* malarz, const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const override;

private:
    void rysujRodzaj(QPainter* malarz, const QStyleOptionViewItem& opcje, const QModelIndex& indeks,
                     const QColor& kolor) const;
    void rysujLupe(QPainter* malarz, const QRect& komorka) const;

    QPixmap m_lupa;
};
