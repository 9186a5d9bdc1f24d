#pragma once

#include <QColor>
#include <QWidget>

// Odznaka rodzaju zdarzenia: "Rodzaj: " na tle okna, obok pogrubiony tekst rodzaju na jego kolorze.
class OdznakaRodzaju : public QWidget {
    Q_OBJECT
public:
    explicit OdznakaRodzaju(QWidget* rodzic = nullptr);

    void ustaw(const QString& tekst, const QColor& tlo);
    const QString& tekst() const { return m_tekst; }
    const QColor& tlo() const { return m_tlo; }

protected:
    void paintEvent(QPaintEvent* zdarzenie) override;

private:
    QString m_tekst;
    QColor m_tlo;
};
