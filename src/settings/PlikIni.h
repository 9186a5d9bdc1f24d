#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <SimpleIni.h>
#include <optional>
#include <utility>

// Plik INI z nazwami sekcji i kluczy bez rozróżniania wielkości liter.
// Każdy zapis trafia na dysk od razu, atomowo.
class PlikIni {
public:
    explicit PlikIni(const QString& sciezka);

    const QString& sciezka() const { return m_sciezka; }
    // Komunikat, gdy istniejący plik nie dał się przeczytać w całości. Wtedy do końca
    // przebiegu zapisy zostają tylko w pamięci: nieprzeczytanych wartości nie wolno nadpisać.
    const std::optional<QString>& bladOdczytu() const { return m_bladOdczytu; }
    // Od teraz zapisy tylko w pamięci: plik na dysku należy już do kogoś innego (zaimportowana kopia
    // czeka na ponowny start programu).
    void wstrzymajZapisy() { m_wstrzymane = true; }
    bool istnieje(const QString& sekcja, const QString& klucz) const;

    QString czytajTekst(const QString& sekcja, const QString& klucz, const QString& domyslna) const;
    int czytajLiczbe(const QString& sekcja, const QString& klucz, int domyslna) const;
    QDate czytajDate(const QString& sekcja, const QString& klucz, const QDate& domyslna) const;

    // Odmowa zapisu rzuca Blad "Unable to write to <ścieżka>".
    void zapiszTekst(const QString& sekcja, const QString& klucz, const QString& wartosc);
    // Wiele kluczy jednej sekcji jednym zapisem pliku (duży plik nie jest przepisywany dla każdego).
    void zapiszTeksty(const QString& sekcja, const QList<std::pair<QString, QString>>& wartosci);
    void zapiszLiczbe(const QString& sekcja, const QString& klucz, int wartosc);
    void zapiszDate(const QString& sekcja, const QString& klucz, const QDate& wartosc);

    static QString tekstDaty(const QDate& data);
    static std::optional<int> liczbaZTekstu(const QString& tekst);

private:
    void zapiszNaDysk();

    QString m_sciezka;
    std::optional<QString> m_bladOdczytu;
    bool m_wstrzymane = false;
    CSimpleIniA m_ini{true, false, false};
};
