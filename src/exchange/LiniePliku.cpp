#include "exchange/LiniePliku.h"

#include "core/Blad.h"

#include <QFile>
#include <QFileInfo>

namespace {

bool znakNazwy(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_';
}

// Nazwa właściwości bez grupy ("item1.X-ABDATE" → "X-ABDATE"); pusta, gdy wiersz nie ma kształtu
// "NAZWA[;parametry]:wartość". Widok, nie kopia: plik ma dziesiątki tysięcy wierszy.
QByteArrayView nazwaWiersza(QByteArrayView wiersz) {
    qsizetype i = 0;
    while (i < wiersz.size() && znakNazwy(wiersz[i])) {
        ++i;
    }
    if (i == 0 || i == wiersz.size() || (wiersz[i] != ':' && wiersz[i] != ';') || !wiersz.contains(':')) {
        return {};
    }
    const QByteArrayView nazwa = wiersz.first(i);
    // Pusta grupa albo nazwa (".X", "A..B", "X.") to nie właściwość; libvformat na takiej pada.
    if (nazwa.startsWith('.') || nazwa.endsWith('.') || nazwa.contains("..")) {
        return {};
    }
    const qsizetype kropka = nazwa.lastIndexOf('.');
    return kropka >= 0 ? nazwa.sliced(kropka + 1) : nazwa;
}

bool to(QByteArrayView nazwa, QByteArrayView slowo) {
    return nazwa.compare(slowo, Qt::CaseInsensitive) == 0;
}

const QString NIE_TEN_FORMAT =
    QStringLiteral("to nie jest plik kalendarza (iCalendar, .ics) ani kontaktów (vCard, .vcf).");

QByteArrayView wartosc(QByteArrayView wiersz) {
    return wiersz.sliced(wiersz.indexOf(':') + 1).trimmed();
}

} // namespace

LiniePliku::LiniePliku(const QString& sciezka) : m_nazwa(QFileInfo(sciezka).fileName()) {
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly)) {
        throw Blad(QStringLiteral("Nie można otworzyć pliku „%1”.").arg(sciezka));
    }
    if (plik.size() > NAJWIEKSZY_PLIK) {
        throw Blad(QStringLiteral("Plik „%1” ma %2 MB. Importować można pliki do %3 MB: to raczej nie jest "
                                  "kalendarz ani książka adresowa.")
                       .arg(m_nazwa)
                       .arg(plik.size() / (1024 * 1024))
                       .arg(NAJWIEKSZY_PLIK / (1024 * 1024)));
    }
    m_bajty = plik.readAll();
    sprawdz();
}

LiniePliku::LiniePliku(const QString& nazwa, QByteArray bajty) : m_nazwa(nazwa), m_bajty(std::move(bajty)) {
    if (m_bajty.size() > NAJWIEKSZY_PLIK) {
        throw Blad(QStringLiteral("Plik „%1” jest za duży do importu.").arg(m_nazwa));
    }
    sprawdz();
}

void LiniePliku::blad(int wiersz, const QString& tekst) const {
    throw Blad(QStringLiteral("Plik „%1”, wiersz %2: %3").arg(m_nazwa).arg(wiersz).arg(tekst));
}

QByteArray LiniePliku::skladnik(size_t i) const {
    const qsizetype od = m_odWiersza[static_cast<size_t>(m_poczatki.at(i) - 1)];
    const qsizetype koniec =
        i + 1 < m_poczatki.size() ? m_odWiersza[static_cast<size_t>(m_poczatki[i + 1] - 1)] : m_bajty.size();
    return m_bajty.mid(od, koniec - od);
}

int LiniePliku::wierszWlasciwosci(int od, const QByteArray& nazwa) const {
    const int wierszy = static_cast<int>(m_odWiersza.size());
    for (int w = od; w >= 1 && w <= wierszy; ++w) {
        const qsizetype poczatek = m_odWiersza[w - 1];
        const qsizetype koniec = w < wierszy ? m_odWiersza[w] : m_bajty.size();
        const QByteArrayView wiersz = QByteArrayView(m_bajty).sliced(poczatek, koniec - poczatek).trimmed();
        const QByteArrayView n = nazwaWiersza(wiersz);
        if (to(n, nazwa)) {
            return w;
        }
        // Koniec składnika kończy szukanie; koniec alarmu w środku zdarzenia nie.
        if (w > od && to(n, "END") &&
            (wartosc(wiersz).compare("VCARD", Qt::CaseInsensitive) == 0 ||
             wartosc(wiersz).compare("VEVENT", Qt::CaseInsensitive) == 0)) {
            break;
        }
    }
    return od;
}

void LiniePliku::sprawdz() {
    if (m_bajty.startsWith("\xEF\xBB\xBF")) {
        m_bajty.remove(0, 3);
    }
    struct Otwarty {
        QByteArray typ;
        int wiersz;
    };
    std::vector<Otwarty> otwarte;
    bool jestTresc = false;
    bool poprzedniQp = false;  // poprzedni wiersz treści jest w QUOTED-PRINTABLE
    bool miekkiKoniec = false; // … i kończy się "=", więc następny go ciągnie
    int ostatni = 0;
    const QByteArrayView wszystko(m_bajty);
    qsizetype od = 0;
    int numer = 0;
    while (od < wszystko.size()) {
        // Sam CR też kończy wiersz: tak dzieli plik libvformat, a sprawdzamy to, co ona zobaczy.
        qsizetype koniec = od;
        while (koniec < wszystko.size() && wszystko[koniec] != '\n' && wszystko[koniec] != '\r') {
            ++koniec;
        }
        ++numer;
        m_odWiersza.push_back(od);
        const QByteArrayView wiersz = wszystko.sliced(od, koniec - od);
        const bool crlf = koniec + 1 < wszystko.size() && wszystko[koniec] == '\r' && wszystko[koniec + 1] == '\n';
        od = koniec + (crlf ? 2 : 1);
        if (wiersz.trimmed().isEmpty()) {
            continue;
        }
        ostatni = numer;
        const bool ciagDalszy = wiersz[0] == ' ' || wiersz[0] == '\t' || (poprzedniQp && miekkiKoniec);
        if (ciagDalszy) {
            if (!jestTresc) {
                blad(numer, NIE_TEN_FORMAT);
            }
            miekkiKoniec = poprzedniQp && wiersz.endsWith('=');
            continue;
        }
        const QByteArrayView nazwa = nazwaWiersza(wiersz);
        if (nazwa.isEmpty() && !jestTresc) {
            blad(numer, NIE_TEN_FORMAT);
        }
        if (nazwa.isEmpty()) {
            blad(numer, QStringLiteral("wiersz nie ma postaci „NAZWA:wartość” (zepsute łamanie długiego wiersza?)."));
        }
        const QByteArrayView poNazwie = wiersz.first(wiersz.indexOf(':'));
        poprzedniQp = poNazwie.contains(';') && poNazwie.toByteArray().toUpper().contains("QUOTED-PRINTABLE");
        miekkiKoniec = poprzedniQp && wiersz.endsWith('=');
        if (!jestTresc) {
            const QByteArrayView typ = wartosc(wiersz);
            if (!to(nazwa, "BEGIN") || (typ.compare("VCALENDAR", Qt::CaseInsensitive) != 0 &&
                                        typ.compare("VCARD", Qt::CaseInsensitive) != 0)) {
                blad(numer, NIE_TEN_FORMAT);
            }
            m_format = typ.compare("VCARD", Qt::CaseInsensitive) == 0 ? Format::VCard : Format::ICalendar;
            jestTresc = true;
        }
        // Na dwóch kropkach w parametrach libvformat pada (pusty wskaźnik w vf_parse_text).
        const qsizetype parametry = poNazwie.indexOf(';');
        if (m_format == Format::VCard && parametry >= 0 && poNazwie.sliced(parametry).count('.') > 1) {
            blad(numer, QStringLiteral("kilka kropek w parametrach właściwości: takiego wiersza nie da się odczytać."));
        }
        if (to(nazwa, "BEGIN")) {
            const QByteArray typ = wartosc(wiersz).toByteArray().toUpper();
            if ((m_format == Format::VCard && otwarte.empty() && typ == "VCARD") ||
                (m_format == Format::ICalendar && typ == "VEVENT")) {
                m_poczatki.push_back(numer);
            }
            otwarte.push_back({typ, numer});
        } else if (to(nazwa, "END")) {
            const QByteArray typ = wartosc(wiersz).toByteArray().toUpper();
            if (otwarte.empty() || otwarte.back().typ != typ) {
                blad(numer, otwarte.empty()
                                ? QStringLiteral("END:%1 bez BEGIN:%1.").arg(QString::fromUtf8(typ))
                                : QStringLiteral("END:%1 tam, gdzie powinno być END:%2 (początek w wierszu %3).")
                                      .arg(QString::fromUtf8(typ), QString::fromUtf8(otwarte.back().typ))
                                      .arg(otwarte.back().wiersz));
            }
            otwarte.pop_back();
        }
    }
    if (!jestTresc) {
        blad(1, QStringLiteral("plik jest pusty."));
    }
    if (!otwarte.empty()) {
        blad(ostatni, QStringLiteral("plik się urywa: brak END:%1 (początek w wierszu %2).")
                          .arg(QString::fromUtf8(otwarte.back().typ))
                          .arg(otwarte.back().wiersz));
    }
}
