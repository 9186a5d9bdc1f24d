#pragma once

#include "calendar/ZapytaniaKalendarza.h"

#include <QFrame>
#include <array>

class QLabel;
struct ImieninyDnia;

// Panel faktów o wybranym dniu: odległość od dziś, data słownie, dzień tygodnia, imieniny,
// tydzień i dzień roku, znak zodiaku i trzy napisy świąt. Tylko pokazuje to, co dostanie.
class PanelDnia : public QFrame {
    Q_OBJECT
public:
    explicit PanelDnia(QWidget* rodzic = nullptr);

    // komorka: tekst komórki siatki miesiąca (numer dnia); dzis: data z zegara programu.
    void pokazFakty(const QString& komorka, int miesiac, int rok, const QDate& dzis);
    void pokazImieniny(const ImieninyDnia& imieniny);
    void pokazSwieta(const std::array<NapisSwieta, 3>& napisy);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QLabel* m_odleglosc;
    QLabel* m_data;
    QLabel* m_dzienTygodnia;
    QLabel* m_podpisImienin;
    QLabel* m_imiona;
    QLabel* m_tydzien;
    QLabel* m_znak;
    std::array<QLabel*, 3> m_swieta{};
};
