#include "backup/DaneZBazyKopii.h"

#include "core/Blad.h"
#include "db/BledySqlite.h"
#include "db/Tozsamosc.h"
#include "events/PolaEdytora.h"
#include "events/Zdarzenia.h"

#include <QFile>
#include <QSet>
#include <QStringList>
#include <QUrl>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>
#include <algorithm>

namespace DaneZBazyKopii {

namespace {

struct Kolumna {
    const char* nazwa;
    bool liczba; // INTEGER; reszta to TEXT
    bool wymagana;
};

// Kody, daty i godziny mają po kilkanaście znaków; dłuższe pole nie pochodzi z programu.
constexpr int KROTKIE_POLE = 64;

// Kolumny tabeli lumo programu. Bez wymaganych wiersz nie ma opisu ani dnia; reszta może być pusta.
constexpr Kolumna KOLUMNY[] = {
    {"id", true, false},      {"opis", false, true},     {"opis2", false, false}, {"data", false, true},
    {"rodzaj", false, true},  {"rodzaj2", false, false}, {"rok", false, true},    {"miesiac", false, true},
    {"dzien", false, true},   {"przyp", false, false},   {"usun", false, false},  {"data_dodania", false, false},
    {"zapas1", false, false}, {"zapas2", true, false},
};

// Wartość kolumny archiwum w typie kolumny programu: tekst jako tekst, liczba całkowita tylko z liczby
// (albo tekstu z samych cyfr), inaczej NULL — nowe id nada wtedy SQLite.
QString wyrazenie(const Kolumna& k, const QSet<QString>& obecne) {
    const QString nazwa = QString::fromLatin1(k.nazwa);
    if (!obecne.contains(nazwa)) {
        return QStringLiteral("NULL");
    }
    const QString c = QStringLiteral("z.\"%1\"").arg(nazwa);
    if (!k.liczba) {
        return QStringLiteral("CAST(%1 AS TEXT)").arg(c);
    }
    return QStringLiteral("CASE WHEN typeof(%1)='integer' THEN %1 WHEN typeof(%1)='text' AND %1 <> '' AND %1 NOT GLOB "
                          "'*[^0-9]*' AND length(%1) < 19 THEN CAST(%1 AS INTEGER) END")
        .arg(c);
}

// Nazwy kolumn małymi literami: SQLite nie rozróżnia ich wielkości, więc "OPIS" to kolumna opis.
QSet<QString> kolumnyArchiwum(SQLite::Database& baza, const char* tabela) {
    QSet<QString> obecne;
    SQLite::Statement kolumny(baza, "SELECT name FROM pragma_table_info(?, 'z')");
    kolumny.bind(1, tabela);
    while (kolumny.executeStep()) {
        obecne.insert(QString::fromUtf8(kolumny.getColumn(0).getText()).toLower());
    }
    return obecne;
}

// Najdłuższe pole w jednostkach UTF-16, jak liczy edytor.
int granica(const Kolumna& k) {
    const QLatin1String nazwa(k.nazwa);
    if (nazwa == QLatin1String("opis")) {
        return Edytor::MAKS_OPISU;
    }
    return nazwa == QLatin1String("opis2") ? Edytor::MAKS_UWAG : KROTKIE_POLE;
}

// Nazwa pola tak, jak widzi je człowiek w edytorze; reszta pod nazwą kolumny.
QString nazwaPola(const Kolumna& k) {
    const QLatin1String nazwa(k.nazwa);
    return nazwa == QLatin1String("opis2") ? QStringLiteral("uwagi") : QString(nazwa);
}

// Wiersz do komunikatu: opis (ucięty, bo bywa ogromny) i data.
QString wiersz(const QString& opis, const QString& data) {
    const QString krotki = opis.size() > 40 ? opis.left(40) + QStringLiteral("…") : opis;
    return QStringLiteral("„%1” z datą %2").arg(krotki, data.isEmpty() ? QStringLiteral("(pustą)") : data);
}

// Pole dłuższe, niż przyjmuje program, odrzuca całe archiwum, z numerem wiersza tabeli w archiwum.
// Czytamy najwyżej granicę + 1 znaków pola: więcej do rozstrzygnięcia nie trzeba. Opis i data
// (kolumny wymagane) stoją na początku każdego wiersza wyniku, do komunikatu.
void sprawdzDlugosci(SQLite::Database& baza, const QSet<QString>& obecne) {
    std::vector<const Kolumna*> tekstowe;
    QStringList wartosci{QStringLiteral("substr(CAST(z.opis AS TEXT), 1, 41)"),
                         QStringLiteral("substr(CAST(z.data AS TEXT), 1, %1)").arg(KROTKIE_POLE)};
    for (const Kolumna& k : KOLUMNY) {
        if (!k.liczba && obecne.contains(QString::fromLatin1(k.nazwa))) {
            tekstowe.push_back(&k);
            wartosci.append(QStringLiteral("substr(CAST(z.\"%1\" AS TEXT), 1, %2)").arg(k.nazwa).arg(granica(k) + 1));
        }
    }
    SQLite::Statement odczyt(baza,
                             QStringLiteral("SELECT %1 FROM z.lumo AS z").arg(wartosci.join(u", ")).toStdString());
    for (qint64 numer = 1; odczyt.executeStep(); ++numer) {
        for (int i = 0; i < int(tekstowe.size()); ++i) {
            const int limit = granica(*tekstowe[i]);
            if (QString::fromUtf8(odczyt.getColumn(i + 2).getText()).size() > limit) {
                const QString opis = QString::fromUtf8(odczyt.getColumn(0).getText());
                const QString data = QString::fromUtf8(odczyt.getColumn(1).getText());
                throw Blad(QStringLiteral("w wierszu %1 tabeli zdarzeń (%2) pole „%3” ma ponad %4 znaków, a tyle "
                                          "najwyżej przyjmuje program")
                               .arg(QString::number(numer), wiersz(opis, data), nazwaPola(*tekstowe[i]),
                                    QString::number(limit)));
            }
        }
    }
}

// Wiersze z datą, której nie ma w kalendarzu (w kolumnie data albo w rok, miesiac, dzien), wypadają.
Pominiete usunBledneDaty(SQLite::Database& baza) {
    Pominiete pominiete;
    std::vector<qint64> bledne;
    SQLite::Statement odczyt(baza, "SELECT id, opis, data, rok, miesiac, dzien FROM main.lumo ORDER BY id");
    while (odczyt.executeStep()) {
        auto tekst = [&odczyt](int i) { return QString::fromUtf8(odczyt.getColumn(i).getText()); };
        if (dzienZDaty(tekst(2)) && dzienZKolumn(tekst(3), tekst(4), tekst(5))) {
            continue;
        }
        bledne.push_back(odczyt.getColumn(0).getInt64());
        if (pominiete.pierwszy.isEmpty()) {
            pominiete.pierwszy = wiersz(tekst(1), tekst(2));
        }
    }
    SQLite::Statement usun(baza, "DELETE FROM main.lumo WHERE id = ?");
    for (const qint64 id : bledne) {
        usun.bind(1, static_cast<int64_t>(id));
        usun.exec();
        usun.reset();
    }
    pominiete.wiersze = int(bledne.size());
    return pominiete;
}

bool zawiera(const QSet<QString>& obecne, const QStringList& potrzebne) {
    return std::ranges::all_of(potrzebne, [&obecne](const QString& k) { return obecne.contains(k); });
}

// Tożsamość przechodzi tylko z wierszem użytkownika, który zachował swoje id, a nagrobki jako teksty.
// Czego brak (archiwum starszej wersji), nada potem porządek tożsamości: UID-y dawnego eksportu.
void przepiszTozsamosc(SQLite::Database& baza) {
    if (zawiera(kolumnyArchiwum(baza, "tozsamosc"), {QStringLiteral("id"), QStringLiteral("uid"),
                                                     QStringLiteral("licznik"), QStringLiteral("zmieniono")})) {
        baza.exec(
            QStringLiteral("INSERT OR IGNORE INTO main.tozsamosc (id, uid, licznik, zmieniono) SELECT t.id, "
                           "CAST(t.uid AS TEXT), CAST(ifnull(t.licznik, 0) AS INTEGER), CAST(t.zmieniono AS TEXT) "
                           "FROM z.tozsamosc AS t WHERE typeof(t.id) = 'integer' AND ifnull(t.uid, '') <> '' "
                           "AND t.zmieniono IS NOT NULL AND t.id IN (SELECT id FROM main.lumo WHERE %1)")
                .arg(Tozsamosc::WPIS_UZYTKOWNIKA)
                .toStdString());
    }
    if (zawiera(kolumnyArchiwum(baza, "usuniete"), {QStringLiteral("uid"), QStringLiteral("usunieto")})) {
        baza.exec("INSERT OR IGNORE INTO main.usuniete (uid, usunieto) SELECT CAST(uid AS TEXT), CAST(usunieto AS "
                  "TEXT) FROM z.usuniete WHERE ifnull(uid, '') <> '' AND usunieto IS NOT NULL");
    }
}

} // namespace

Pominiete przepisz(const QString& bazaZArchiwum, const QString& bazaStartowa, const QString& cel) {
    if (!QFile::copy(bazaStartowa, cel)) {
        throw Blad(QStringLiteral("nie można przygotować nowej bazy z bazy startowej „%1”").arg(bazaStartowa));
    }
    try {
        SQLite::Database baza(cel.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_URI);
        // Archiwum tylko do odczytu: nic w nim nie może się wykonać ani zmienić.
        SQLite::Statement dolacz(baza, "ATTACH DATABASE ? AS z");
        dolacz.bind(1, (QUrl::fromLocalFile(bazaZArchiwum).toString(QUrl::FullyEncoded) + QStringLiteral("?mode=ro"))
                           .toStdString());
        dolacz.exec();
        const QSet<QString> obecne = kolumnyArchiwum(baza, "lumo");
        QStringList brak, cele, wartosci;
        for (const Kolumna& k : KOLUMNY) {
            if (k.wymagana && !obecne.contains(QString::fromLatin1(k.nazwa))) {
                brak.append(QString::fromLatin1(k.nazwa));
            }
            cele.append(QString::fromLatin1(k.nazwa));
            wartosci.append(wyrazenie(k, obecne));
        }
        if (!brak.isEmpty()) {
            throw Blad(QStringLiteral("w tabeli zdarzeń bazy z archiwum brakuje kolumn: %1").arg(brak.join(u", ")));
        }
        sprawdzDlugosci(baza, obecne);
        baza.exec("BEGIN");
        baza.exec("DELETE FROM main.lumo");
        // Powtórzone id dostaje nowe (pierwszy wiersz zostaje przy swoim); ten sam opis w tym samym dniu
        // to jedno zdarzenie.
        const QString id = wartosci.takeFirst();
        wartosci.prepend(QStringLiteral("CASE WHEN row_number() OVER (PARTITION BY %1) = 1 THEN %1 END").arg(id));
        baza.exec(QStringLiteral("INSERT OR IGNORE INTO main.lumo (%1) SELECT %2 FROM z.lumo AS z")
                      .arg(cele.join(u", "), wartosci.join(u", "))
                      .toStdString());
        const Pominiete pominiete = usunBledneDaty(baza);
        try {
            przepiszTozsamosc(baza);
        } catch (const SQLite::Exception&) {
            // Zepsuta tożsamość w archiwum nie odbiera zdarzeń: wiersze dostaną UID-y jak z bazy starszej wersji.
        }
        baza.exec("COMMIT");
        baza.exec("DETACH DATABASE z");
        return pominiete;
    } catch (const SQLite::Exception& e) {
        QFile::remove(cel);
        throw Blad(QStringLiteral("nie można przepisać zdarzeń z bazy z archiwum (%1)").arg(BledySqlite::opis(e)));
    } catch (const Blad&) {
        QFile::remove(cel);
        throw;
    }
}

} // namespace DaneZBazyKopii
