/*
 * Checks that every display of a birthday or anniversary shows the age or anniversary number only
 * when the entry's year is known, using four entries that all fall on 15 June. initTestCase fills
 * one shared database once, with the clock fixed before any display is asked. The data function
 * crosses each display in its table with the four entries. The test then looks the display up in
 * the map built by miejsca() and compares that display's text for the entry's description. Every
 * display returns "brak" when it finds no matching entry, so a missing row fails the comparison
 * with a readable value.
 */
#include "SrodowiskoBazy.h"
#include "calendar/ZapytaniaKalendarza.h"
#include "events/OpisZdarzenia.h"
#include "list/LinieListy.h"
#include "reminders/NadchodzaceZdarzenia.h"
#include "reminders/Sprawdzanie.h"
#include "reminders/TrescPowiadomienia.h"

#include <QTest>
#include <functional>

// Urodziny i rocznice z rokiem nieznanym (rok 1604) obok takich samych ze znanym rokiem: każde miejsce,
// które pokazuje wiek albo numer rocznicy, pokazuje go tylko przy znanym roku.
class TestRokuNieznanego : public QObject {
    Q_OBJECT

    std::unique_ptr<SrodowiskoBazy> m_s;

    // Co dane miejsce pokazuje dla wpisu o podanym opisie.
    using Miejsce = std::function<QString(SrodowiskoBazy&, const QString& opis)>;

    // Returns the kind and date of the first reminder line whose description matches exactly, or
    // "brak" when none does.
    static QString zLinii(const QList<LiniaPrzypomnienia>& linie, const QString& opis) {
        for (const LiniaPrzypomnienia& l : linie) {
            if (l.opis == opis) {
                return l.rodzaj + u' ' + l.data;
            }
        }
        return QStringLiteral("brak");
    }

    // Builds a new map on each call. Each lambda builds its own checker or query object from the
    // shared environment and reduces what that display shows to one string. The expected texts
    // follow from the fixed clock: 2026 − 1990 = 36 and 2026 − 2000 = 26.
    static QMap<QString, Miejsce> miejsca() {
        return {
            {QStringLiteral("lista"),
             [](SrodowiskoBazy& s, const QString& opis) {
                 // The list is opened on the environment before its lines are built for the
                 // clock's day.
                 s.lista.otworz(s.magazyn.zapytania);
                 for (const LiniaListy& l : linieListy(s.magazyn.zapytania, s.zegar.dzis()).linie) {
                     if (l.opis == opis) {
                         return l.rodzaj + u' ' + l.data;
                     }
                 }
                 return QStringLiteral("brak");
             }},
            {QStringLiteral("okno przypomnień"),
             [](SrodowiskoBazy& s, const QString& opis) {
                 Sprawdzanie sprawdzanie(s.magazyn);
                 // Each call uses a new Sprawdzanie with kliknieto set before sprawdzTeraz, so one
                 // row's check does not reuse another row's object.
                 sprawdzanie.kliknieto = true;
                 return zLinii(sprawdzanie.sprawdzTeraz().linie, opis);
             }},
            {QStringLiteral("powiadomienie pulpitu"),
             [](SrodowiskoBazy& s, const QString& opis) {
                 Sprawdzanie sprawdzanie(s.magazyn);
                 sprawdzanie.kliknieto = true;
                 // Notification lines are plain strings, so an entry is found by substring and the
                 // first containing line wins. For "Ślub", the order of lines decides between
                 // "Ślub (26)" and "Ślub dziadków". "Za 5 dni" is 15 June minus the clock's 10
                 // June.
                 for (const QString& l : trescPowiadomienia(sprawdzanie.sprawdzTeraz().linie).linie) {
                     if (l.contains(opis)) {
                         return l;
                     }
                 }
                 return QStringLiteral("brak");
             }},
            {QStringLiteral("szczegóły"),
             [](SrodowiskoBazy& s, const QString& opis) {
                 // Finds the row id by description; an empty result gives 0.
                 const qint64 id =
                     s.kolumna(QStringLiteral("SELECT id FROM lumo WHERE opis = '%1'").arg(opis)).value(0).toLongLong();
                 const std::optional<OpisZdarzenia> o = wczytajOpis(s.magazyn.zdarzenia, id, s.zegar.teraz());
                 // The anniversary number is prepended only when pokazRocznice is set.
                 // Unknown-year rows therefore reduce to dataL, e.g. "15 czerwiec", while "Ola"
                 // reads "36 15.06.1990r. (Piątek)".
                 return o ? (o->pokazRocznice ? o->rocznica + u' ' : QString()) + o->dataL : QStringLiteral("brak");
             }},
            {QStringLiteral("panel dnia"),
             [](SrodowiskoBazy& s, const QString& opis) {
                 const ZapytaniaKalendarza zapytania(s.magazyn.baza, *s.magazyn.ustawienia);
                 // Asks for the panel of 15 June explicitly, the day all four entries fall on, not
                 // the clock's day; only the kind text is compared.
                 for (const WierszDnia& w : zapytania.dzien(QDate(2026, 6, 15)).wiersze) {
                     if (w.opis == opis) {
                         return w.rodzaj;
                     }
                 }
                 return QStringLiteral("brak");
             }},
            {QStringLiteral("wiersz poleceń: lata"),
             [](SrodowiskoBazy& s, const QString& opis) {
                 NadchodzaceZdarzenia nadchodzace(s.magazyn.sciezki, s.zegar);
                 // The 30-day window from 10 June includes the 15th. lata is optional, and an
                 // empty value is rendered as "null", which is what the unknown-year rows expect.
                 for (const NadchodzaceZdarzenie& z : nadchodzace.naDni(30)) {
                     if (z.opis == opis) {
                         return z.lata ? QString::number(*z.lata) : QStringLiteral("null");
                     }
                 }
                 return QStringLiteral("brak");
             }},
        };
    }

private slots:
    void initTestCase() {
        m_s = std::make_unique<SrodowiskoBazy>();
        // Every expected age and the "Za 5 dni" texts in the table are computed against this
        // instant.
        m_s->zegar.ustaw(QDateTime(QDate(2026, 6, 10), QTime(12, 0)));
        // Clears the table so only the four rows below exist; the environment is shared and not
        // reset between test rows.
        m_s->magazyn.zapytania.wykonaj(QStringLiteral("DELETE FROM lumo"));
        auto wstaw = [this](const char* opis, const char* data, QLatin1String rodzaj) {
            wstawWiersz(m_s->magazyn.zapytania,
                        {.opis = QString::fromUtf8(opis), .data = QString::fromLatin1(data), .rodzaj = rodzaj});
        };
        wstaw("Ola", "1990-06-15", Rodzaj::Urodziny);
        wstaw("Ala", "1604-06-15", Rodzaj::Urodziny);
        wstaw("Ślub", "2000-06-15", Rodzaj::Rocznice);
        wstaw("Ślub dziadków", "1604-06-15", Rodzaj::Rocznice);
    }

    // Each table row gives one display and its expected text for the four entries; the loop turns
    // this into 4 × 6 = 24 test rows named "display: entry".
    void wiekTylkoZeZnanymRokiem_data() {
        QTest::addColumn<QString>("miejsce");
        QTest::addColumn<QString>("opis");
        QTest::addColumn<QString>("widac");
        const struct {
            const char* miejsce;
            const char* urodzinyZnane;
            const char* urodzinyNieznane;
            const char* rocznicaZnana;
            const char* rocznicaNieznana;
        } tabela[] = {
            {"lista", "Urodziny (36) 15.06.1990", "Urodziny 15 Czerwiec", "Rocznica (26) 15.06.2000",
             "Rocznica 15 Czerwiec"},
            {"okno przypomnień", "Urodziny (36) 15.06.2026", "Urodziny 15.06.2026", "Rocznica (26) 15.06.2026",
             "Rocznica 15.06.2026"},
            {"powiadomienie pulpitu", "Za 5 dni: Ola (36)", "Za 5 dni: Ala", "Za 5 dni: Ślub (26)",
             "Za 5 dni: Ślub dziadków"},
            {"szczegóły", "36 15.06.1990r. (Piątek)", "15 czerwiec", "26 15.06.2000r. (Czwartek)", "15 czerwiec"},
            {"panel dnia", "Urodziny (36)", "Urodziny", "Rocznica (26)", "Rocznica"},
            {"wiersz poleceń: lata", "36", "null", "26", "null"},
        };
        for (const auto& w : tabela) {
            const QString m = QString::fromUtf8(w.miejsce);
            const std::pair<const char*, const char*> przypadki[] = {{"Ola", w.urodzinyZnane},
                                                                     {"Ala", w.urodzinyNieznane},
                                                                     {"Ślub", w.rocznicaZnana},
                                                                     {"Ślub dziadków", w.rocznicaNieznana}};
            for (const auto& [opis, widac] : przypadki) {
                QTest::addRow("%s: %s", w.miejsce, opis) << m << QString::fromUtf8(opis) << QString::fromUtf8(widac);
            }
        }
    }
    void wiekTylkoZeZnanymRokiem() {
        QFETCH(QString, miejsce);
        QFETCH(QString, opis);
        QFETCH(QString, widac);
        // A display name missing from miejsca() yields an empty std::function, and calling it
        // throws std::bad_function_call.
        QCOMPARE(miejsca().value(miejsce)(*m_s, opis), widac);
    }
};

QTEST_GUILESS_MAIN(TestRokuNieznanego)
#include "tst_rok_nieznany.moc"
