#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

// Stan pól edytora zdarzeń jako zwykłe wartości: z tego zapis buduje wiersz, a wczytanie
// wiersza do edycji daje je z powrotem. Okno tylko przepisuje je do kontrolek i z nich.
struct PolaEdytora {
    QString rodzaj; // tekst z listy rodzajów ("Rocznica", nie "Rocznice"); pusty: nic nie wybrano
    QString opis;
    QString uwagi;
    QDate data;               // pole daty; dla imienin liczy się z niego tylko rok
    int miesiac = 0;          // imieniny: 1…12, 0: nic nie wybrano
    int dzien = 0;            // imieniny: 1…29/30/31, 0: nic nie wybrano
    bool rokNieznany = false; // urodziny i rocznice: z pola daty liczą się tylko miesiąc i dzień
    bool przypominaj = true;
    bool calyDzien = true;
    QTime godzina{0, 0};
    bool jednorazowe = true; // inaczej cykliczne
    int powtarzaj = 0;       // pozycja listy powtórzeń, -1: nic nie wybrano

    bool operator==(const PolaEdytora&) const = default;
};

namespace Edytor {

// Najdłuższe opis i uwagi, w jednostkach UTF-16 (znak spoza BMP liczy się podwójnie). Tych samych granic
// pilnują import plików i import kopii zapasowej: dłuższy tekst to nie wpis z tego programu.
inline constexpr int MAKS_OPISU = 99;
inline constexpr int MAKS_UWAG = 1999;

// Rodzaje w kolejności listy edytora.
inline const QString Urodziny = QStringLiteral("Urodziny");
inline const QString Rocznica = QStringLiteral("Rocznica");
inline const QString Imieniny = QStringLiteral("Imieniny");
inline const QString Przypomnienie = QStringLiteral("Przypomnienie");
QStringList rodzaje();

// Pozycje listy "Powtarzaj co:"; ostatnia, "roku", zapisuje kod roczny.
QStringList powtorzenia();

// Dni miesiąca na liście dni imienin: luty ma zawsze 29 (rok imienin jest przestępny).
int dniWMiesiacu(int miesiac);

// Rodzaj, który można zapisać: wybrany i (dla imienin) z miesiącem i dniem, z niepustym opisem.
bool gotoweDoZapisu(const PolaEdytora& pola);

} // namespace Edytor
