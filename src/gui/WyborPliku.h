#pragma once

#include <QFileDialog>
#include <QString>
#include <memory>

class QWidget;

// Okna wyboru pliku do zapisu i do otwarcia. Pusty tekst znaczy "anulowano".
// Testy podstawiają klasę pochodną z zaplanowanymi nazwami (bez pętli modalnej).
class WyborPliku {
public:
    virtual ~WyborPliku() = default;

    // filtr: "opis|wzorce" (pokazany opis, pasujące wzorce, np. "Kopia (*.prz)|*.*") albo filtr Qt.
    // O nadpisanie istniejącego pliku pyta program, nie to okno.
    virtual QString doZapisu(const QString& tytul, const QString& filtr, const QString& proponowanaNazwa);
    virtual QString doOtwarcia(const QString& tytul, const QString& filtr);

    void ustawRodzica(QWidget* rodzic) { m_rodzic = rodzic; }

    // Gotowe, niepokazane okno po polsku, bez własnego pytania o nadpisanie.
    static std::unique_ptr<QFileDialog> zbuduj(QFileDialog::AcceptMode tryb, const QString& tytul, const QString& filtr,
                                               const QString& proponowanaNazwa = {}, QWidget* rodzic = nullptr);
    // "opis|wzorce" jako filtr Qt: wzorce w ostatnim nawiasie, opis pokazany bez nich.
    static QString filtrQt(const QString& filtr);

private:
    QString wybierz(QFileDialog::AcceptMode tryb, const QString& tytul, const QString& filtr,
                    const QString& proponowanaNazwa);

    QWidget* m_rodzic = nullptr;
};
