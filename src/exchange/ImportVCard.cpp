#include "exchange/ImportVCard.h"

#include "core/TekstPliku.h"
#include "exchange/LiniePliku.h"
#include "exchange/PostepCzytania.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>
#include <memory>

extern "C" {
#include <vf_iface.h>
}

namespace {

// Właściwości z rocznicą: standardowa z 4.0 i pola rozszerzeń programów pocztowych.
const QByteArray ROCZNICE[] = {"ANNIVERSARY", "X-ANNIVERSARY", "X-EVOLUTION-ANNIVERSARY",
                               "X-KADDRESSBOOK-X-ANNIVERSARY", "X-MS-ANNIVERSARY"};

struct Wlasciwosc {
    QByteArray grupa;                        // "item1" z "item1.X-ABDATE"
    QByteArray nazwa;                        // wielkimi literami
    QHash<QByteArray, QByteArray> parametry; // nazwy wielkimi literami; TYPE bez nazwy w 2.1 jako klucz
    QString tekst;
};

// Bajty wartości według CHARSET; bez niego UTF-8, a gdy to nie UTF-8 — Windows-1250 starych telefonów.
QString dekoduj(const QByteArray& bajty, const QByteArray& zestaw) {
    const QByteArray z = zestaw.toUpper();
    if (!z.isEmpty() && z != "UTF-8" && z != "UTF8") {
        QStringDecoder dekoder(z.constData());
        if (dekoder.isValid()) {
            QString tekst = dekoder.decode(bajty);
            if (!dekoder.hasError()) {
                return tekst;
            }
        }
    }
    return dekodujTekst(bajty).tekst;
}

// Znaki ucieczki z 3.0 i 4.0; w 2.1 ukośnik przed średnikiem znaczy to samo.
QString bezUcieczek(const QString& s) {
    if (!s.contains(u'\\')) {
        return s;
    }
    QString wynik;
    wynik.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == u'\\' && i + 1 < s.size()) {
            const QChar c = s[++i];
            wynik += (c == u'n' || c == u'N') ? QChar(u'\n') : c;
        } else {
            wynik += s[i];
        }
    }
    return wynik;
}

Wlasciwosc rozbierz(VF_PROP_T* p) {
    Wlasciwosc w;
    char bufor[1024] = {};
    vf_get_prop_name(p, bufor, sizeof bufor - 1);
    const QList<QByteArray> czesci = QByteArray(bufor).split(';');
    QByteArray nazwa = czesci.value(0).toUpper();
    const qsizetype kropka = nazwa.lastIndexOf('.');
    if (kropka >= 0) {
        w.grupa = nazwa.left(kropka);
        nazwa = nazwa.mid(kropka + 1);
    }
    w.nazwa = nazwa;
    for (qsizetype i = 1; i < czesci.size(); ++i) {
        const qsizetype rowna = czesci[i].indexOf('=');
        if (rowna < 0) {
            w.parametry.insert(czesci[i].toUpper(), {});
        } else {
            w.parametry.insert(czesci[i].left(rowna).toUpper(), czesci[i].mid(rowna + 1));
        }
    }
    return w;
}

// Składniki wartości oddzielone średnikami (biblioteka rozcina je także na "\;"). Tekst tylko z wartości
// tekstowych: przy innym kodowaniu biblioteka trzyma pod wartością bajty, nie tablicę napisów.
// Zestaw znaków z parametru CHARSET rozebranego przez nas: vf_find_charset potrafi oddać napis bez końca.
QStringList skladniki(VF_PROP_T* p, const QByteArray& zestaw) {
    void* wartosc = nullptr;
    uint32_t rozmiar = 0;
    vf_encoding_t kodowanie = VF_ENC_UNKNOWN;
    if (!vf_get_prop_value(p, &wartosc, &rozmiar, &kodowanie) || wartosc == nullptr) {
        return {};
    }
    QByteArrayList bajty;
    if (kodowanie == VF_ENC_7BIT || kodowanie == VF_ENC_QUOTEDPRINTABLE) {
        const auto* napisy = static_cast<const char* const*>(wartosc);
        for (uint32_t i = 0; i < rozmiar; ++i) {
            bajty.append(napisy[i] != nullptr ? QByteArray(napisy[i]) : QByteArray());
        }
    } else if (kodowanie == VF_ENC_8BIT) {
        bajty = QByteArray(static_cast<const char*>(wartosc), rozmiar).split(';');
    } else {
        return {};
    }
    // Ukośnik na końcu składnika: to był "\;" wewnątrz wartości, sklejamy z powrotem.
    QStringList wynik;
    QByteArray biezacy;
    for (qsizetype i = 0; i < bajty.size(); ++i) {
        biezacy += bajty[i];
        if (biezacy.endsWith('\\') && i + 1 < bajty.size()) {
            biezacy += ';';
            continue;
        }
        wynik.append(bezUcieczek(dekoduj(biezacy, zestaw)));
        biezacy.clear();
    }
    return wynik;
}

// Imię i nazwisko z N (nazwisko;imię;drugie imię;przedrostek;przyrostek) w kolejności do czytania.
QString zN(const QStringList& n) {
    QStringList czesci;
    for (int i : {3, 1, 2, 0, 4}) {
        const QString s = n.value(i).trimmed();
        if (!s.isEmpty()) {
            czesci.append(s);
        }
    }
    return czesci.join(u' ');
}

// Zdarzenia kontaktu z Androida: "vnd.android.cursor.item/contact_event;data;typ;etykieta".
const QString ZDARZENIE_ANDROIDA = QStringLiteral("vnd.android.cursor.item/contact_event");
constexpr int ANDROID_ROCZNICA = 1;
constexpr int ANDROID_URODZINY = 3;

struct Kontakt {
    QString nazwa;
    QString nazwaZN;
    QString uid;
    struct Data {
        Wlasciwosc w;
        WpisImportu::Rodzaj rodzaj;
        QString klucz; // dopisek do UID kontaktu; pusty przy urodzinach z BDAY
    };
    std::vector<Data> daty;
    QHash<QByteArray, QString> etykiety; // grupa → X-ABLabel

    // Jeden kontakt to kilka zdarzeń: urodziny z BDAY niosą jego UID, inne daty UID z nazwą swojej
    // własności, a druga własność o tej samej nazwie jeszcze numer, żeby nie wzięła cudzego UID.
    void dodaj(Wlasciwosc w, WpisImportu::Rodzaj rodzaj) {
        QString klucz;
        if (w.nazwa != "BDAY") {
            const QString podstawa = QString::fromLatin1(w.grupa + w.nazwa);
            klucz = podstawa;
            for (int numer = 2; std::ranges::any_of(daty, [&](const Data& d) { return d.klucz == klucz; }); ++numer) {
                klucz = podstawa + QString::number(numer);
            }
        }
        daty.push_back({std::move(w), rodzaj, klucz});
    }
};

struct Obiekty {
    VF_OBJECT_T* pierwszy = nullptr;
    ~Obiekty() {
        if (pierwszy != nullptr) {
            vf_delete_object(pierwszy, TRUE);
        }
    }
};

// Zdjęcia, logo, dźwięki i klucze to megabajty base64 na tysiącach złamanych wierszy, a biblioteka skleja
// złamaną wartość w czasie kwadratowym. Program ich nie używa: wycinamy je razem z ciągiem dalszym
// jednym przejściem po bajtach, zanim trafią do biblioteki.
bool zalacznik(QByteArrayView nazwa) {
    for (const char* pomijana : {"PHOTO", "LOGO", "SOUND", "KEY"}) {
        if (nazwa.compare(QByteArrayView(pomijana), Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

QByteArray bezZalacznikow(const QByteArray& bajty) {
    QByteArray wynik;
    wynik.reserve(bajty.size());
    const QByteArrayView wszystko(bajty);
    bool pomijana = false;     // bieżąca właściwość to załącznik
    bool miekkiKoniec = false; // … w QUOTED-PRINTABLE, a wiersz kończy się "="
    qsizetype od = 0;
    while (od < wszystko.size()) {
        qsizetype koniec = od;
        while (koniec < wszystko.size() && wszystko[koniec] != '\n' && wszystko[koniec] != '\r') {
            ++koniec;
        }
        // Koniec wiersza jak w LiniePliku: CRLF, LF albo sam CR.
        qsizetype nastepny = koniec;
        if (nastepny < wszystko.size()) {
            nastepny +=
                wszystko[koniec] == '\r' && koniec + 1 < wszystko.size() && wszystko[koniec + 1] == '\n' ? 2 : 1;
        }
        const QByteArrayView wiersz = wszystko.sliced(od, koniec - od);
        const bool ciagDalszy = !wiersz.isEmpty() && (wiersz[0] == ' ' || wiersz[0] == '\t');
        if (ciagDalszy || miekkiKoniec || (pomijana && wiersz.trimmed().isEmpty())) {
            // Pusty wiersz po base64 z vCard 2.1 kończy załącznik, więc też znika.
            miekkiKoniec = miekkiKoniec && wiersz.endsWith('=');
        } else {
            qsizetype n = 0;
            while (n < wiersz.size() && wiersz[n] != ':' && wiersz[n] != ';') {
                ++n;
            }
            QByteArrayView nazwa = wiersz.first(n);
            nazwa = nazwa.sliced(nazwa.lastIndexOf('.') + 1);
            pomijana = n < wiersz.size() && zalacznik(nazwa);
            const QByteArrayView naglowek = pomijana ? wiersz.first(wiersz.indexOf(':') + 1) : QByteArrayView();
            miekkiKoniec =
                pomijana && wiersz.endsWith('=') && naglowek.toByteArray().toUpper().contains("QUOTED-PRINTABLE");
        }
        if (!pomijana) {
            wynik.append(wszystko.sliced(od, nastepny - od));
        }
        od = nastepny;
    }
    return wynik;
}

// Data vCard 4.0 bez dnia albo miesiąca: sam rok ("1985", także "0000" z niektórych telefonów),
// rok i miesiąc ("1985-03"), sam miesiąc ("--03") albo sam dzień ("---12").
bool niepelnaData(const QString& wartosc) {
    static const QRegularExpression WZOR(QStringLiteral(R"(^(?:\d{4}(?:-\d{2})?|--\d{2}|---\d{2})$)"));
    return WZOR.match(wartosc.trimmed()).hasMatch();
}

} // namespace

QDate ImportVCard::data(const QString& wartosc, int rokPominiety) {
    static const QRegularExpression WZOR(
        QStringLiteral(R"(^(?:(\d{4})-?|--)(\d{2})-?(\d{2})(?:T[0-9:.]*(?:Z|[+-]\d{2}:?\d{2})?)?$)"));
    const QRegularExpressionMatch m = WZOR.match(wartosc.trimmed());
    if (!m.hasMatch()) {
        return {};
    }
    int rok = m.captured(1).isEmpty() ? RokNieznany : m.captured(1).toInt();
    if (rokPominiety != 0 && rok == rokPominiety) {
        rok = RokNieznany;
    }
    return QDate(rok, m.captured(2).toInt(), m.captured(3).toInt());
}

std::vector<WpisImportu> ImportVCard::czytaj(const LiniePliku& linie, PostepCzytania* postep) {
    std::vector<WpisImportu> wpisy;
    const std::vector<int>& poczatki = linie.poczatki();
    for (size_t numer = 0; numer < poczatki.size(); ++numer) {
        const int wiersz = poczatki[numer];
        PostepCzytania::doBajtu(postep, linie.bajty().size() * static_cast<qint64>(numer) /
                                            static_cast<qint64>(poczatki.size()));
        // Kontakt po kontakcie: biblioteka dopisuje każdy obiekt na koniec listy, idąc po niej od początku,
        // więc cała książka adresowa naraz czytałaby się w czasie kwadratowym.
        VF_PARSER_T* parser = nullptr;
        Obiekty obiekty;
        if (!vf_parse_init(&parser, &obiekty.pierwszy)) {
            throw std::bad_alloc();
        }
        QByteArray bajty = bezZalacznikow(linie.skladnik(numer));
        const bool tekstPoprawny = vf_parse_text(parser, bajty.data(), static_cast<int>(bajty.size()));
        const bool koniecPoprawny = vf_parse_end(parser);
        if (!tekstPoprawny || !koniecPoprawny || obiekty.pierwszy == nullptr) {
            linie.blad(wiersz, QStringLiteral("nie da się odczytać kontaktu."));
        }
        VF_OBJECT_T* obiekt = obiekty.pierwszy;
        Kontakt k;
        VF_PROP_T* p = nullptr;
        if (vf_get_property(&p, obiekt, VFGP_FIND, nullptr, "*", nullptr)) {
            do {
                Wlasciwosc w = rozbierz(p);
                const auto wartosci = [&] { return skladniki(p, w.parametry.value("CHARSET")); };
                if (w.nazwa == "FN") {
                    k.nazwa = wartosci().join(u';').trimmed();
                } else if (w.nazwa == "N") {
                    k.nazwaZN = zN(wartosci());
                } else if (w.nazwa == "UID") {
                    k.uid = wartosci().join(u';').trimmed();
                } else if (w.nazwa == "X-ABLABEL") {
                    k.etykiety.insert(w.grupa, wartosci().join(u';'));
                } else if (w.nazwa == "BDAY" || w.nazwa == "X-ABDATE" || std::ranges::count(ROCZNICE, w.nazwa) > 0) {
                    w.tekst = wartosci().join(u';');
                    const bool urodziny = w.nazwa == "BDAY";
                    k.dodaj(std::move(w), urodziny ? WpisImportu::Rodzaj::Urodziny : WpisImportu::Rodzaj::Rocznica);
                } else if (w.nazwa == "X-ANDROID-CUSTOM") {
                    const QStringList czesci = wartosci();
                    const int typ = czesci.value(2).trimmed().toInt();
                    if (czesci.value(0).trimmed() == ZDARZENIE_ANDROIDA &&
                        (typ == ANDROID_ROCZNICA || typ == ANDROID_URODZINY)) {
                        w.tekst = czesci.value(1);
                        k.dodaj(std::move(w), typ == ANDROID_URODZINY ? WpisImportu::Rodzaj::Urodziny
                                                                      : WpisImportu::Rodzaj::Rocznica);
                    }
                }
            } while (vf_get_next_property(&p));
        }
        const QString nazwa = k.nazwa.isEmpty() ? k.nazwaZN : k.nazwa;
        for (const Kontakt::Data& d : k.daty) {
            // Daty Apple: rocznica tylko z etykietą rocznicy, inne (np. "Other") nie są tu zdarzeniem.
            if (d.w.nazwa == "X-ABDATE" &&
                !k.etykiety.value(d.w.grupa).contains(QStringLiteral("Anniversary"), Qt::CaseInsensitive)) {
                continue;
            }
            // Android pisze urodziny w BDAY, a w swoim polu dopiero kolejne: przy BDAY to nie drugie zdarzenie.
            if (d.w.nazwa == "X-ANDROID-CUSTOM" && d.rodzaj == WpisImportu::Rodzaj::Urodziny &&
                std::ranges::any_of(k.daty, [](const Kontakt::Data& inna) { return inna.w.nazwa == "BDAY"; })) {
                continue;
            }
            const int wierszDaty = linie.wierszWlasciwosci(wiersz, d.w.nazwa);
            WpisImportu wpis;
            wpis.wiersz = wierszDaty;
            wpis.opis = nazwa;
            wpis.rodzaj = d.rodzaj;
            wpis.powtarzanie = Usun::CoRok;
            if (!k.uid.isEmpty()) {
                wpis.uid = d.klucz.isEmpty() ? k.uid : k.uid + u'/' + d.klucz;
            }
            // vCard 4.0 pozwala opisać datę słowami ("około 1950") albo podać jej część ("1985", "---12"):
            // takiego zdarzenia nie zapiszemy, ale reszta książki adresowej wchodzi.
            QString powod;
            if (d.w.parametry.value("VALUE").compare("text", Qt::CaseInsensitive) == 0) {
                powod = QStringLiteral("data opisana słowami: „%1”").arg(d.w.tekst);
            } else if (niepelnaData(d.w.tekst)) {
                powod = QStringLiteral("niepełna data „%1”: brak dnia albo miesiąca").arg(d.w.tekst.trimmed());
            }
            if (!powod.isEmpty()) {
                wpis.powodPominiecia = powod;
                wpis.data = QDate(RokNieznany, 1, 1);
                wpisy.push_back(wpis);
                continue;
            }
            wpis.data = data(d.w.tekst, d.w.parametry.value("X-APPLE-OMIT-YEAR").toInt());
            if (!wpis.data.isValid()) {
                linie.blad(
                    wierszDaty,
                    QStringLiteral("nieprawidłowa data „%1” w %2.").arg(d.w.tekst, QString::fromLatin1(d.w.nazwa)));
            }
            if (nazwa.isEmpty()) {
                wpis.powodPominiecia = QStringLiteral("kontakt bez nazwy");
            }
            wpisy.push_back(wpis);
        }
    }
    return wpisy;
}
