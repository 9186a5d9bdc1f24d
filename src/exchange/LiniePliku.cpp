/*
 * Loads an iCalendar or vCard file, unfolds its lines in one pass and checks their structure
 * before any parsing library sees them. Every failure becomes a Blad carrying the file name and
 * the line where the unfolded line begins. zlozISprawdz replaces m_bajty with the unfolded text,
 * where every line ends in CRLF. It also records each line's offset (m_odWiersza) and original
 * line number (m_wierszPliku), plus the start of every VEVENT or top-level VCARD. zlozony,
 * skladnik and wierszWlasciwosci only slice the unfolded buffer through these indexes, so they
 * depend on the constructor having finished.
 */
#include "exchange/LiniePliku.h"

#include "core/Blad.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>

namespace {

// Characters accepted in a property name and its group: ASCII letters, digits, '-', '.' and '_'.
bool znakNazwy(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_';
}

// Pierwszy znak c od miejsca od albo -1. memchr: wiersze przegląda się po kilka razy, a plik bywa duży.
qsizetype znajdz(QByteArrayView tekst, char c, qsizetype od = 0) {
    // A start at or past the end returns -1 instead of giving memchr a negative length.
    if (od >= tekst.size()) {
        return -1;
    }
    const void* jest = std::memchr(tekst.data() + od, c, static_cast<size_t>(tekst.size() - od));
    return jest == nullptr ? -1 : static_cast<const char*>(jest) - tekst.data();
}

// Nazwa właściwości bez grupy ("item1.X-ABDATE" → "X-ABDATE"); pusta, gdy wiersz nie ma kształtu
// "NAZWA[;parametry]:wartość". Widok, nie kopia: plik ma dziesiątki tysięcy wierszy.
QByteArrayView nazwaWiersza(QByteArrayView wiersz) {
    qsizetype i = 0;
    qsizetype kropka = -1;
    // Example: for "item1.X-ABDATE;TYPE=pref:x", kropka ends at 5 and i stops at the ';' at 14.
    // The slice then starts at 6 with length 8, giving "X-ABDATE". Without a group, kropka stays
    // -1 and the slice starts at 0.
    while (i < wiersz.size() && znakNazwy(wiersz[i])) {
        if (wiersz[i] == '.') {
            // Pusta grupa albo nazwa (".X", "A..B") to nie właściwość; libvformat na takiej pada.
            if (i == 0 || i == kropka + 1) {
                return {};
            }
            kropka = i;
        }
        ++i;
    }
    // Rejected shapes: an empty name, a name that runs to the end of the line, a name followed by
    // anything but ':' or ';', a trailing dot ("A.:x"), and a line with no ':' after the name.
    if (i == 0 || i == wiersz.size() || (wiersz[i] != ':' && wiersz[i] != ';') || kropka == i - 1 ||
        znajdz(wiersz, ':', i) < 0) {
        return {};
    }
    return wiersz.sliced(kropka + 1, i - kropka - 1);
}

bool to(QByteArrayView nazwa, QByteArrayView slowo) {
    return nazwa.size() == slowo.size() && nazwa.compare(slowo, Qt::CaseInsensitive) == 0;
}

const QString NIE_TEN_FORMAT =
    QStringLiteral("to nie jest plik kalendarza (iCalendar, .ics) ani kontaktów (vCard, .vcf).");

// Callers use this only after nazwaWiersza has found a ':'. Otherwise indexOf gives -1 and the
// whole line would be returned.
QByteArrayView wartosc(QByteArrayView wiersz) {
    return wiersz.sliced(wiersz.indexOf(':') + 1).trimmed();
}

// Parametr kodowania QUOTED-PRINTABLE ("ENCODING=QUOTED-PRINTABLE" albo samo ";QUOTED-PRINTABLE" z 2.1)
// w części przed ":". Bez kopii: to sprawdzenie idzie po każdym wierszu z parametrami.
bool wQuotedPrintable(QByteArrayView poNazwie) {
    static constexpr QByteArrayView QP("QUOTED-PRINTABLE");
    // The bound leaves room for the full 16-character word after the ';' or '='. Example:
    // ";QUOTED-PRINTABLE" has 17 bytes, and i = 0 passes because 0 + 16 < 17.
    for (qsizetype i = 0; i + QP.size() < poNazwie.size(); ++i) {
        if ((poNazwie[i] == ';' || poNazwie[i] == '=') &&
            poNazwie.sliced(i + 1, QP.size()).compare(QP, Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

bool odstep(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

LiniePliku::LiniePliku(const QString& sciezka) : m_nazwa(QFileInfo(sciezka).fileName()) {
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly)) {
        throw Blad(QStringLiteral("Nie można otworzyć pliku „%1”.").arg(sciezka));
    }
    // The size is checked before readAll, so an oversized file is never loaded into memory.
    if (plik.size() > NAJWIEKSZY_PLIK) {
        throw Blad(QStringLiteral("Plik „%1” ma %2 MB. Importować można pliki do %3 MB: to raczej nie jest "
                                  "kalendarz ani książka adresowa.")
                       .arg(m_nazwa)
                       .arg(plik.size() / (1024 * 1024))
                       .arg(NAJWIEKSZY_PLIK / (1024 * 1024)));
    }
    m_bajty = plik.readAll();
    zlozISprawdz();
}

LiniePliku::LiniePliku(const QString& nazwa, QByteArray bajty) : m_nazwa(nazwa), m_bajty(std::move(bajty)) {
    if (m_bajty.size() > NAJWIEKSZY_PLIK) {
        throw Blad(QStringLiteral("Plik „%1” jest za duży do importu.").arg(m_nazwa));
    }
    zlozISprawdz();
}

void LiniePliku::blad(int wiersz, const QString& tekst) const {
    throw Blad(QStringLiteral("Plik „%1”, wiersz %2: %3").arg(m_nazwa).arg(wiersz).arg(tekst));
}

QByteArrayView LiniePliku::zlozony(size_t indeks) const {
    const qsizetype od = m_odWiersza[indeks];
    const qsizetype koniec = indeks + 1 < m_odWiersza.size() ? m_odWiersza[indeks + 1] : m_bajty.size();
    // Subtracting 2 drops the CRLF that sprawdzBiezacy appends to every unfolded line, the last
    // one included.
    return QByteArrayView(m_bajty).sliced(od, koniec - od - 2); // bez CRLF
}

QByteArray LiniePliku::skladnik(size_t i) const {
    const size_t pierwszy = m_indeksPoczatku.at(i);
    const qsizetype od = m_odWiersza[pierwszy];
    // A component runs until the next component's BEGIN, so lines between components, and the
    // trailing END:VCALENDAR after the last one, belong to the preceding component.
    const qsizetype koniec = i + 1 < m_indeksPoczatku.size() ? m_odWiersza[m_indeksPoczatku[i + 1]] : m_bajty.size();
    return m_bajty.mid(od, koniec - od);
}

int LiniePliku::wierszWlasciwosci(int od, const QByteArray& nazwa) const {
    // m_wierszPliku is ascending, so a binary search finds od. An od that does not start an
    // unfolded line just comes back unchanged.
    const auto poczatek = std::ranges::lower_bound(m_wierszPliku, od);
    if (poczatek == m_wierszPliku.end() || *poczatek != od) {
        return od;
    }
    for (auto w = static_cast<size_t>(poczatek - m_wierszPliku.begin()); w < m_wierszPliku.size(); ++w) {
        const QByteArrayView wiersz = zlozony(w);
        const QByteArrayView n = nazwaWiersza(wiersz);
        if (to(n, nazwa)) {
            return m_wierszPliku[w];
        }
        // Koniec składnika kończy szukanie; koniec alarmu w środku zdarzenia nie.
        if (m_wierszPliku[w] > od && to(n, "END") &&
            (wartosc(wiersz).compare("VCARD", Qt::CaseInsensitive) == 0 ||
             wartosc(wiersz).compare("VEVENT", Qt::CaseInsensitive) == 0)) {
            break;
        }
    }
    return od;
}

void LiniePliku::zlozISprawdz() {
    QByteArrayView wszystko(m_bajty);
    // A UTF-8 byte order mark is skipped and not copied into the unfolded text.
    if (wszystko.startsWith("\xEF\xBB\xBF")) {
        wszystko = wszystko.sliced(3);
    }
    // Jedno przejście: wiersz pliku dopisany do złożonego albo zaczynający nowy; złożony sprawdzany,
    // gdy zaczyna się następny. Bez kopii pojedynczych wierszy: plik ma dziesiątki tysięcy wierszy.
    QByteArray zlozone;
    // Extra room for the CRLFs added in place of bare LF or CR endings.
    zlozone.reserve(wszystko.size() + wszystko.size() / 16 + 2);
    // A stack of open BEGIN types, each with its line, for matching END and for the messages.
    struct Otwarty {
        QByteArray typ;
        int wiersz;
    };
    std::vector<Otwarty> otwarte;
    bool jestTresc = false;
    int ostatni = 0;
    // Bieżący złożony wiersz.
    qsizetype odBiezacego = -1;
    int wierszBiezacego = 0;
    qsizetype dwukropek = -1;  // pierwszy ":" bieżącego, od jego początku; -1: jeszcze nie było
    bool qp = false;           // bieżący jest w QUOTED-PRINTABLE
    bool miekkiKoniec = false; // … i jego ostatni kawałek kończy się "=", więc następny wiersz go ciągnie

    // Each line's first ':' is found once, by searching only the newly appended bytes. The name or
    // parameters may be folded across lines, so QUOTED-PRINTABLE detection waits until the ':' has
    // appeared.
    const auto szukajDwukropka = [&](qsizetype od) {
        if (dwukropek >= 0) {
            return;
        }
        const qsizetype i = znajdz(zlozone, ':', od);
        if (i < 0) {
            return;
        }
        dwukropek = i - odBiezacego;
        const QByteArrayView poNazwie = QByteArrayView(zlozone).sliced(odBiezacego, dwukropek);
        qp = wQuotedPrintable(poNazwie);
    };
    const auto sprawdzBiezacy = [&] {
        if (odBiezacego < 0) {
            return;
        }
        const QByteArrayView wiersz = QByteArrayView(zlozone).sliced(odBiezacego);
        const int numer = wierszBiezacego;
        const QByteArrayView nazwa = nazwaWiersza(wiersz);
        // A malformed very first line means the file is some other format, not a broken calendar.
        if (nazwa.isEmpty() && !jestTresc) {
            blad(numer, NIE_TEN_FORMAT);
        }
        if (nazwa.isEmpty()) {
            blad(numer, QStringLiteral("wiersz nie ma postaci „NAZWA:wartość” (zepsute łamanie długiego wiersza?)."));
        }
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
        const QByteArrayView poNazwie = wiersz.first(znajdz(wiersz, ':'));
        const qsizetype parametry = poNazwie.indexOf(';');
        if (m_format == Format::VCard && parametry >= 0 && poNazwie.sliced(parametry).count('.') > 1) {
            blad(numer, QStringLiteral("kilka kropek w parametrach właściwości: takiego wiersza nie da się odczytać."));
        }
        if (to(nazwa, "BEGIN")) {
            const QByteArray typ = wartosc(wiersz).toByteArray().toUpper();
            // A VCARD counts as a component only at depth zero, so a nested one does not start a
            // new contact. A VEVENT counts at any depth.
            if ((m_format == Format::VCard && otwarte.empty() && typ == "VCARD") ||
                (m_format == Format::ICalendar && typ == "VEVENT")) {
                m_poczatki.push_back(numer);
                // The current line was pushed when it started, so its index is the last one.
                m_indeksPoczatku.push_back(m_odWiersza.size() - 1);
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
        zlozone.append("\r\n", 2);
        odBiezacego = -1;
    };

    qsizetype od = 0;
    int numer = 0;
    const char* const dane = wszystko.data();
    while (od < wszystko.size()) {
        // Sam CR też kończy wiersz: tak dzieli plik libvformat, a sprawdzamy to, co ona zobaczy.
        qsizetype koniec = znajdz(wszystko, '\n', od);
        koniec = koniec < 0 ? wszystko.size() : koniec;
        if (const qsizetype cr = znajdz(wszystko.first(koniec), '\r', od); cr >= 0) {
            koniec = cr;
        }
        ++numer;
        const QByteArrayView wiersz = wszystko.sliced(od, koniec - od);
        const bool crlf = koniec + 1 < wszystko.size() && dane[koniec] == '\r' && dane[koniec + 1] == '\n';
        od = koniec + (crlf ? 2 : 1);
        const bool zOdstepu = !wiersz.isEmpty() && odstep(wiersz[0]);
        // Pusty wiersz (i sam odstęp przed treścią) nic nie znaczy i nie przerywa złożonego wiersza.
        if (wiersz.trimmed().isEmpty() && (!zOdstepu || odBiezacego < 0)) {
            continue;
        }
        ostatni = numer;
        // A QUOTED-PRINTABLE line ending in '=' takes the next line whole, with a CRLF between
        // them, even if that line starts with a space.
        if (odBiezacego >= 0 && qp && miekkiKoniec) {
            // Miękki koniec QUOTED-PRINTABLE: podział zostaje, składa go dekoder biblioteki.
            const qsizetype dopisane = zlozone.size();
            zlozone.append("\r\n", 2);
            zlozone.append(wiersz);
            szukajDwukropka(dopisane);
        } else if (zOdstepu) {
            // A fold with nothing before it to continue means the file is not in this format.
            if (odBiezacego < 0) {
                blad(numer, NIE_TEN_FORMAT);
            }
            // Złamanie: koniec wiersza z jednym odstępem po nim znika, także przed ":".
            const qsizetype dopisane = zlozone.size();
            zlozone.append(wiersz.sliced(1));
            szukajDwukropka(dopisane);
        } else {
            // The previous line is validated only now, because folds may still have extended it.
            sprawdzBiezacy();
            odBiezacego = zlozone.size();
            wierszBiezacego = numer;
            dwukropek = -1;
            qp = false;
            m_odWiersza.push_back(odBiezacego);
            m_wierszPliku.push_back(numer);
            zlozone.append(wiersz);
            szukajDwukropka(odBiezacego);
        }
        // Recomputed after every line, because qp may only just have become true when the ':'
        // arrived.
        miekkiKoniec = qp && wiersz.endsWith('=');
    }
    sprawdzBiezacy();
    // From here on every offset refers to the unfolded buffer, not the original bytes.
    m_bajty = std::move(zlozone);
    if (!jestTresc) {
        blad(1, QStringLiteral("plik jest pusty."));
    }
    if (!otwarte.empty()) {
        // The error points at the last non-blank line, where the file stops.
        blad(ostatni, QStringLiteral("plik się urywa: brak END:%1 (początek w wierszu %2).")
                          .arg(QString::fromUtf8(otwarte.back().typ))
                          .arg(otwarte.back().wiersz));
    }
}
