#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

// Wiersze pliku iCalendar albo vCard przejrzane przed biblioteką, która go czyta: biblioteki
// nie podają numerów wierszy i po cichu przyjmują plik urwany w połowie albo ze zepsutym łamaniem,
// a użytkownik ma dostać komunikat z nazwą pliku i wierszem. Błąd leci jako Blad.
// Długie wiersze bywają złamane w dowolnym miejscu, także przed ":" (nazwa albo parametry na dwóch
// wierszach), a biblioteka kontaktów takiego nie składa: najpierw składamy wiersze, potem je sprawdzamy,
// a biblioteki dostają wiersze już złożone. Numery w komunikatach to wiersze pliku, w którym zaczyna się
// złożony wiersz.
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
    // Złożone wiersze, każdy zakończony CRLF, bez znacznika kolejności bajtów i bez pustych wierszy.
    // Miękkie końce QUOTED-PRINTABLE ("=" na końcu) zostają, bo ten zapis dekoduje biblioteka.
    const QByteArray& bajty() const { return m_bajty; }
    // Wiersze pliku z początkami kolejnych VEVENT (w kalendarzu) albo VCARD (z najwyższego poziomu).
    const std::vector<int>& poczatki() const { return m_poczatki; }
    // Złożone bajty składnika numer i (od jego BEGIN do początku następnego albo końca pliku).
    QByteArray skladnik(size_t i) const;

    // Wiersz pliku pierwszej właściwości o tej nazwie (bez grupy, wielkość liter bez znaczenia)
    // w składniku, który zaczyna się w wierszu pliku od; gdy jej nie ma, sam początek.
    int wierszWlasciwosci(int od, const QByteArray& nazwa) const;
    // Wyjątek z komunikatem "Plik „…”, wiersz N: …".
    [[noreturn]] void blad(int wiersz, const QString& tekst) const;

private:
    void zlozISprawdz();
    // Złożony wiersz (bez CRLF) o tym indeksie.
    QByteArrayView zlozony(size_t indeks) const;

    QString m_nazwa;
    QByteArray m_bajty;
    Format m_format = Format::ICalendar;
    std::vector<int> m_poczatki;
    std::vector<size_t> m_indeksPoczatku; // indeks złożonego wiersza każdego z m_poczatki
    std::vector<qsizetype> m_odWiersza;   // przesunięcie złożonego wiersza w m_bajty
    std::vector<int> m_wierszPliku;       // wiersz pliku, w którym zaczyna się złożony wiersz (rosnąco)
};
