#pragma once

#include <QAbstractButton>
#include <QColor>

// Zaokrąglony przycisk strony w lewej kolumnie. Kolor ustawia okno główne
// (bieżąca strona, mysz), przycisk sam zgłasza tylko najechanie i opuszczenie.
class PrzyciskStrony : public QAbstractButton {
    Q_OBJECT
public:
    PrzyciskStrony(const QString& nazwa, const QString& podpis, QWidget* rodzic = nullptr);

    const QColor& kolor() const { return m_kolor; }
    void ustawKolor(const QColor& kolor);
    QSize sizeHint() const override;

signals:
    void najechanie();
    void opuszczenie();

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    QColor m_kolor;
};
