// Czytanie plików do importu tak, jak przychodzą z innych programów: kalendarz 5 MB (9 500 zdarzeń z
// uczestnikami, długimi opisami i wierszami łamanymi w dowolnym miejscu) wobec samego parsera libical
// na tym samym pliku, i książka adresowa 20 MB ze zdjęciami wobec samego przeczytania jej z dysku.
#include "Pomiar.h"
#include "exchange/CzytanieImportu.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <libical/ical.h>

namespace {

// Łamie wiersz co 75 bajtów, jak programy pocztowe (także przed dwukropkiem).
QByteArray lamany(const QByteArray& wiersz) {
    // Cuts every 74 bytes. Continuation lines start with a space, so they hold 75 bytes before
    // CRLF. A 150-byte line becomes 74, then " "+74, then " "+2. Cuts ignore UTF-8 boundaries, so
    // a character such as "ł" can be split across lines. An empty line gives empty output.
    QByteArray wynik;
    for (qsizetype od = 0; od < wiersz.size(); od += 74) {
        wynik += (od == 0 ? QByteArray() : QByteArray(" ")) + wiersz.mid(od, 74) + "\r\n";
    }
    return wynik;
}

QByteArray kalendarz(int ile) {
    QByteArray t("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//pomiar//PL\r\n");
    // The description is the sentence repeated four times, which makes one long line for lamany to
    // wrap.
    const QByteArray opis = QByteArray("Spotkanie zespołu w sprawie planu na kolejny kwartał, ").repeated(4);
    for (int i = 0; i < ile; ++i) {
        t += "BEGIN:VEVENT\r\nUID:" + QByteArray::number(i) + "-pomiar@example.com\r\nDTSTAMP:20261201T120000Z\r\n";
        // Month i%12+101 gives "101".."112", and right(2) turns that into "01".."12". The day
        // works the same way over 1..28. For example, i=13 gives 20270214.
        t += "DTSTART:2027" + QByteArray::number(i % 12 + 101).right(2) + QByteArray::number(i % 28 + 101).right(2) +
             "T091500Z\r\nDTEND:20270101T100000Z\r\n";
        t += lamany("ATTENDEE;CUTYPE=INDIVIDUAL;ROLE=REQ-PARTICIPANT;PARTSTAT=ACCEPTED;CN=Jan Kowalski " +
                    QByteArray::number(i) + ";X-NUM-GUESTS=0:mailto:jan" + QByteArray::number(i) + "@example.com");
        t += lamany("SUMMARY:Zdarzenie numer " + QByteArray::number(i));
        t += lamany("DESCRIPTION:" + opis);
        t += "END:VEVENT\r\n";
    }
    return t + "END:VCALENDAR\r\n";
}

// Appends cards until the size reaches rozmiar, so the last card may take the total past it.
QByteArray kontaktyZeZdjeciami(qint64 rozmiar) {
    // 96*1024 = 98304 bytes, which is 131072 bytes after base64, embedded in every card.
    QByteArray zdjecie = QByteArray(96 * 1024, '\x5a').toBase64();
    QByteArray t;
    for (int i = 0; t.size() < rozmiar; ++i) {
        // The BDAY day is i%9+1, so it cycles from 1980-01-01 to 1980-01-09.
        t += "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Anna Nowak " + QByteArray::number(i) + "\r\nBDAY:1980-01-0" +
             QByteArray::number(i % 9 + 1) + "\r\n";
        t += lamany("PHOTO;ENCODING=b;TYPE=JPEG:" + zdjecie);
        t += "END:VCARD\r\n";
    }
    return t;
}

QString zapisz(const QTemporaryDir& katalog, const QString& nazwa, const QByteArray& tresc) {
    const QString sciezka = katalog.filePath(nazwa);
    QFile f(sciezka);
    f.open(QIODevice::WriteOnly);
    f.write(tresc);
    return sciezka;
}

QByteArray przeczytaj(const QString& sciezka) {
    QFile f(sciezka);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

int main() {
    QTemporaryDir katalog;
    // A fixed "today" keeps the import results the same on every run.
    const QDate dzis(2026, 12, 18);

    const QString ics = zapisz(katalog, QStringLiteral("kalendarz.ics"), kalendarz(9500));
    size_t zdarzen = 0;
    // Five timed runs after a warm-up, unless NOTULNIK_POWTORZENIA overrides the count inside
    // medianaMs.
    const double program = medianaMs([&] { zdarzen = wczytajDoImportu(ics, dzis).size(); }, 5);
    const double libical = medianaMs(
        [&] {
            // The floor also reads the file from disk, because the program side starts from a path
            // as well.
            const QByteArray b = przeczytaj(ics);
            icalcomponent_free(icalparser_parse_string(b.constData()));
        },
        5);
    std::printf("Kalendarz %.1f MB, %zu zdarzeń: %.1f ms, sam libical %.1f ms, stosunek %.2f (cel <= 1,3)\n",
                static_cast<double>(QFile(ics).size()) / 1e6, zdarzen, program, libical, program / libical);

    // With roughly 136 KB per wrapped card, about 150 contacts fill 20 MB.
    const QString vcf = zapisz(katalog, QStringLiteral("kontakty.vcf"), kontaktyZeZdjeciami(20'000'000));
    size_t wpisow = 0;
    const double kontakty = medianaMs([&] { wpisow = wczytajDoImportu(vcf, dzis).size(); }, 3);
    // Only the read is timed. The size is discarded.
    const double odczyt = medianaMs([&] { (void)przeczytaj(vcf).size(); }, 3);
    std::printf("Kontakty ze zdjęciami %.1f MB, %zu wpisów: %.1f ms (cel < 2000 ms), samo czytanie pliku %.1f ms, "
                "stosunek %.1f\n",
                static_cast<double>(QFile(vcf).size()) / 1e6, wpisow, kontakty, odczyt, kontakty / odczyt);
    return 0;
}
