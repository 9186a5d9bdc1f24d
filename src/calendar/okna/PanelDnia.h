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

    QLabel* LabelDni;
    QLabel* Labeldata;
    QLabel* Labeldzien;
    QLabel* Labelimieninytekst;
    QLabel* LabelImieniny;
    QLabel* tydzien;
    QLabel* znak;
    std::array<QLabel*, 3> stale{}; // stale, stale2, stale3

protected:
    void paintEvent(QPaintEvent*) override;
};
