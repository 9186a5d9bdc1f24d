#pragma once

#include <QString>
#include <memory>

class Kurant;
class ObserwatorEkranu;
class StartProgramu;
class PoleceniaProgramu;
class Przypomnienia;
class OknoSzybkichOpisow;
class OknoEdytora;
class OknoCzarnegoEkranu;
class Aktualizacja;
class OknoAktualizacji;
class OknoGlowne;
class OknoSzczegolow;
class OknoPodgladuImportu;
class Usuwanie;
class Zasilanie;
struct Kontekst;

// Jedno miejsce łączenia okien: skutek działania w jednym oknie (zapis, usunięcie, wybór)
// dociera do innych okien sygnałem połączonym tutaj, nie wywołaniem sięgającym do cudzego okna.
// Jedna metoda na funkcję programu; każda tworzy to, czego potrzebuje, i łączy sygnały.
class Polaczenia {
public:
    Polaczenia(Kontekst& kontekst, OknoGlowne& okno, PoleceniaProgramu& polecenia, Zasilanie& zasilanie);
    ~Polaczenia();

    // Wszystko naraz; przed startem okna głównego, bo już start może sprawdzać przypomnienia.
    void polacz();
    // Start okna głównego, wznowienie po uśpieniu i zmiana skali ekranu; po polacz(), przed startem.
    void start(StartProgramu& start, ObserwatorEkranu& ekran);
    // Czyste zakończenie programu (kod 0), którego zasada zamykania okna głównego nie anuluje.
    void zakoncz();

    void program();
    void przypomnienia();
    void kalendarz();
    void lista();
    void edytor();
    void szczegoly();
    void kopia();
    void imieniny();
    void aktualizacja();

    // Podgląd importu zdarzeń z pliku (wiersz poleceń, inna kopia) albo z okna wyboru pliku.
    void importuj(const QString& plik);
    void importujZWyboru();

    // Do opisu stanu dla innej kopii programu: ile sprawdzeń zlecono i z jakim ostatnim powodem.
    int sprawdzenia() const { return m_sprawdzenia; }
    const QString& ostatniPowod() const { return m_ostatniPowod; }

private:
    Kontekst& m_kontekst;
    OknoGlowne& m_okno;
    PoleceniaProgramu& m_polecenia;
    Zasilanie& m_zasilanie;

    // --- przypomnienia: okno przypomnień, czarny ekran i kurant co godzinę
    std::unique_ptr<OknoCzarnegoEkranu> m_czarny;
    std::unique_ptr<Kurant> m_kurant;
    std::unique_ptr<Przypomnienia> m_przypomnienia;
    int m_sprawdzenia = 0;
    void sprawdzPrzypomnienia(const QString& powod);
    QString m_ostatniPowod;

    // --- kalendarz

    // --- lista
    // Rok pokazany w kalendarzu, a bez otwartego kalendarza bieżący.
    int rokKalendarza() const;

    // --- edytor: edytor zdarzeń i okno szybkich opisów, które wypełnia jego listę opisów
    OknoEdytora& edytorOkno();
    std::unique_ptr<OknoEdytora> m_edytor;
    std::unique_ptr<OknoSzybkichOpisow> m_opisy;

    // --- szczegoly: okno szczegółów i usuwanie zdarzeń
    OknoSzczegolow& pokazOkno();
    std::unique_ptr<OknoSzczegolow> m_pokazForm;
    std::unique_ptr<Usuwanie> m_usuwanie;

    // --- kopia

    // --- imieniny

    // --- import zdarzeń: okno podglądu przy pierwszym użyciu
    OknoPodgladuImportu& oknoImportu();
    std::unique_ptr<OknoPodgladuImportu> m_oknoImportu;

    // --- aktualizacja
    OknoAktualizacji& oknoAktualizacji();
    std::unique_ptr<Aktualizacja> m_aktualizacja;
    std::unique_ptr<OknoAktualizacji> m_formAkt;
};
