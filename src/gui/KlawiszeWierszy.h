#pragma once

#include <QObject>

class QAbstractItemView;

// Wiersze widoku obsługiwane z klawiatury tak samo jak myszą: Enter i podwójne kliknięcie
// otwierają zaznaczony wiersz, Delete prosi o jego usunięcie. Bez zaznaczenia klawisze idą do widoku.
class KlawiszeWierszy : public QObject {
    Q_OBJECT
public:
    explicit KlawiszeWierszy(QAbstractItemView* widok);

signals:
    void otworzWiersz();
    void usunWiersz();

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    QAbstractItemView* m_widok;
};
