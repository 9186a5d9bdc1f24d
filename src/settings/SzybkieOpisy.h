#pragma once

#include "settings/PlikListy.h"
#include "core/Sciezki.h"

#include <QString>
#include <QStringList>
#include <functional>

class Ustawienia;

// Lista szybkich opisów (opisy.dan) i wybór, co zrobić z zapisanym opisem spoza listy.
// Lista jest zawsze posortowana; opisy różniące się tylko wielkością liter to ten sam opis.
class SzybkieOpisy {
public:
    enum class Reakcja { Pytaj, Dodawaj, Nic };
    static QString tekst(Reakcja reakcja);

    // Plik z folderu danych (brakujący skopiowany z folderu programu) i zapamiętana reakcja
    // (brakujący klucz dostaje "pytaj"; nieznana wartość zostawia pytanie).
    SzybkieOpisy(const Sciezki& sciezki, Ustawienia& ustawienia);

    const QStringList& wpisy() const { return m_plik.wpisy; }
    Reakcja zapisanaReakcja() const { return m_zapisanaReakcja; }

    // Pozycja opisu bez względu na wielkość liter, -1 gdy go nie ma.
    int indeks(const QString& opis) const;
    // Dodaje na miejscu wynikającym z porządku; -1, gdy taki opis już jest.
    int dodaj(const QString& opis);
    void usun(int indeks);
    // Cała lista do opisy.dan, atomowo, w kodowaniu, w jakim ją przeczytano.
    void zapisz() const;
    // Zatwierdzony wybór reakcji do ustawień.
    void zapiszReakcje(Reakcja reakcja);

    // Krok po zapisie zdarzenia: opis spoza listy dodany (po pytaniu albo bez) i lista zapisana.
    // Zwraca true, gdy lista się zmieniła.
    bool poZapisieZdarzenia(const QString& opis, Reakcja reakcja, const std::function<bool()>& zapytaj);

private:
    void sortuj();

    QString m_sciezka;
    Ustawienia& m_ustawienia;
    PlikListy m_plik;
    Reakcja m_zapisanaReakcja = Reakcja::Pytaj;
};
