#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

// Wiersze pliku iCalendar albo vCard przejrzane przed biblioteką, która go czyta: biblioteki
// nie podają numerów wierszy i po cichu przyjmują plik urwany w połowie albo ze zepsutym łamaniem,
// a użytkownik ma dostać komunikat z nazwą pliku i wierszem. Błąd leci jako Blad.
class LiniePliku {
public:
    // Większy plik to raczej pomyłka w wyborze niż kalendarz albo książka adresowa.
    static constexpr qint64 NAJWIEKSZY_PLIK = 20 * 1024 * 1024;

    enum class Format { ICalendar, VCard };

    // Czyta plik z dysku (z limitem rozmiaru) i sprawdza jego budowę.
    explicit LiniePliku(const QString& sciezka);
    // Te same sprawdzenia na bajtach już w pamięci; nazwa tylko do komunikatów.
    LiniePliku(const QString& nazwa, QByteArray bajty);

    Format format() const { return m_format; }
    // Bajty bez znacznika kolejności bajtów.
    const QByteArray& bajty() const { return m_bajty; }
    // Wiersze początku kolejnych VEVENT (w kalendarzu) albo VCARD (z najwyższego poziomu).
    const std::vector<int>& poczatki() const { return m_poczatki; }
    // Bajty składnika numer i (od jego BEGIN do początku następnego albo końca pliku).
    QByteArray skladnik(size_t i) const;

    // Wiersz pierwszej właściwości o tej nazwie (bez grupy, wielkość liter bez znaczenia) w składniku,
    // który zaczyna się w wierszu od; gdy jej nie ma, sam początek.
    int wierszWlasciwosci(int od, const QByteArray& nazwa) const;
    // Wyjątek z komunikatem "Plik „…”, wiersz N: …".
    [[noreturn]] void blad(int wiersz, const QString& tekst) const;

private:
    void sprawdz();

    QString m_nazwa;
    QByteArray m_bajty;
    Format m_format = Format::ICalendar;
    std::vector<int> m_poczatki;
    std::vector<qsizetype> m_odWiersza; // przesunięcie początku każdego wiersza
};
