#pragma once

#include <QString>
#include <memory>

class QMessageBox;
class QWidget;

// Dwa okienka, przez które program mówi do użytkownika: pytanie Tak/Nie i informacja z OK.
// Testy podstawiają klasę pochodną z zaplanowanymi odpowiedziami (bez pętli modalnej).
class Wiadomosci {
public:
    enum class Rodzaj { TakNie, OK };
    struct Komunikat {
        Rodzaj rodzaj;
        QString tytul;
        QString tresc;
        bool zwyklyTekst = false; // tekst błędu: bez znaczników, pokazany dosłownie
    };

    virtual ~Wiadomosci() = default;

    // Pytanie; prawda tylko po wybraniu "Tak". Enter bez ruszania fokusu to "Nie".
    bool Wiadomosc(const QString& Tytul, const QString& Tresc);
    // Informacja; prawda, gdy zamknięto ją przyciskiem "OK".
    bool WiadomoscOK(const QString& Tytul, const QString& Tresc);
    // Ogólne okienko błędu: tekst wyjątku dosłownie.
    void pokazBlad(const QString& tekst);

    void ustawRodzica(QWidget* rodzic) { m_rodzic = rodzic; }

    // Gotowe, niepokazane okienko; znaczniki <b>…</b> pogrubiają, reszta jest zwykłym tekstem.
    static std::unique_ptr<QMessageBox> zbuduj(const Komunikat& k, QWidget* rodzic = nullptr);
    // Czy okienko zamknięto przyciskiem "Tak" (albo "OK" dla informacji).
    static bool odpowiedzTak(const QMessageBox& okno);
    // Treść jako HTML: tylko <b> i </b> zostają znacznikami.
    static QString html(const QString& tresc);

protected:
    virtual bool pokaz(const Komunikat& k);

private:
    QWidget* m_rodzic = nullptr;
};
