// Podgląd importu dziesięciu tysięcy kontaktów (.vcf) i dziesięciu tysięcy zdarzeń (.ics): czytanie pliku,
// sprawdzenie "już jest" w dużej bazie, wypełnienie modelu i pierwsze malowanie okna; podłogą jest samo
// rozbieranie tego pliku przez bibliotekę (libvformat, libical).
#include "DoKonca.h"
#include "KontekstPomiaru.h"
#include "Kontrolki.h"
#include "Pomiar.h"
#include "exchange/okna/OknoPodgladuImportu.h"
#include "gui/Wyglad.h"

#include <QApplication>
#include <QFile>
#include <QTableView>
#include <cstdio>
#include <libical/ical.h>

extern "C" {
#include <vf_iface.h>
}

namespace {

// Builds ile vCard 3.0 cards. For i = 7 the card has N "Nowak 7", TEL "+48 600 000007" and BDAY
// 1917-08-08. The day is i % 28 + 1, which keeps every date valid.
QByteArray kontakty(int ile) {
    QByteArray t;
    for (int i = 0; i < ile; ++i) {
        t += QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Nowak %1;Anna;;;\r\nFN:Anna Nowak %1\r\n"
                            "TEL;TYPE=CELL:+48 600 %2\r\nEMAIL:anna%1@example.com\r\nBDAY:19%3-%4-%5\r\nEND:VCARD\r\n")
                 .arg(i)
                 .arg(i % 1000000, 6, 10, QLatin1Char('0'))
                 .arg(i % 90 + 10)
                 .arg(i % 12 + 1, 2, 10, QLatin1Char('0'))
                 .arg(i % 28 + 1, 2, 10, QLatin1Char('0'))
                 .toUtf8();
    }
    return t;
}

// Even i produce all-day events repeating yearly (DTSTART;VALUE=DATE plus RRULE). Odd i produce
// timed UTC events in 2027 with no rule; for i = 1 the start is 20270202T010100Z. All %1
// placeholders take i, so the UID, SUMMARY and DESCRIPTION share the same number.
QByteArray kalendarz(int ile) {
    QByteArray t("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//pomiar//PL\r\n");
    for (int i = 0; i < ile; ++i) {
        const bool coRok = i % 2 == 0;
        t += QStringLiteral("BEGIN:VEVENT\r\nUID:zdarzenie-%1@pomiar\r\nDTSTAMP:20261201T120000Z\r\n"
                            "DTSTART%2\r\n%3SUMMARY:Zdarzenie numer %1\r\nDESCRIPTION:Opis zdarzenia %1\r\n"
                            "END:VEVENT\r\n")
                 .arg(i)
                 .arg(coRok ? QStringLiteral(";VALUE=DATE:19%1%2%3")
                                  .arg(i % 90 + 10)
                                  .arg(i % 12 + 1, 2, 10, QLatin1Char('0'))
                                  .arg(i % 28 + 1, 2, 10, QLatin1Char('0'))
                            : QStringLiteral(":2027%1%2T%3%400Z")
                                  .arg(i % 12 + 1, 2, 10, QLatin1Char('0'))
                                  .arg(i % 28 + 1, 2, 10, QLatin1Char('0'))
                                  .arg(i % 24, 2, 10, QLatin1Char('0'))
                                  .arg(i % 60, 2, 10, QLatin1Char('0')))
                 .arg(coRok ? QStringLiteral("RRULE:FREQ=YEARLY\r\n") : QString())
                 .toUtf8();
    }
    return t + "END:VCALENDAR\r\n";
}

// Parses the whole buffer in a single call and deletes the resulting object if there is one.
void parsujVCard(QByteArray bajty) {
    VF_PARSER_T* parser = nullptr;
    VF_OBJECT_T* obiekt = nullptr;
    vf_parse_init(&parser, &obiekt);
    vf_parse_text(parser, bajty.data(), static_cast<int>(bajty.size()));
    vf_parse_end(parser);
    if (obiekt != nullptr) {
        vf_delete_object(obiekt, TRUE);
    }
}

// Ta sama biblioteka karta po karcie, jak czyta program (cały plik naraz rośnie kwadratowo).
void parsujVCardKartami(const QByteArray& bajty) {
    qsizetype od = 0;
    while (od < bajty.size()) {
        qsizetype koniec = bajty.indexOf("END:VCARD", od);
        // 11 is the length of "END:VCARD\r\n", so each slice ends after the line break. If no
        // further end marker is found, the rest of the buffer becomes the last slice.
        koniec = koniec < 0 ? bajty.size() : koniec + 11;
        parsujVCard(bajty.mid(od, koniec - od));
        od = koniec;
    }
}

void parsujICalendar(const QByteArray& bajty) {
    // The component is freed at once, so only parsing counts toward the time.
    icalcomponent* c = icalparser_parse_string(bajty.constData());
    icalcomponent_free(c);
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    Wyglad::zastosuj(aplikacja);
    KontekstPomiaru pomiar(QStringLiteral(NOTULNIK_FOLDER_PROGRAMU));
    DuzyMagazyn& duza = pomiar.duza;
    OknoPodgladuImportu okno(pomiar.kontekst);

    // One test file: its contents, the floor parser and an optional second floor together with
    // that floor's description.
    struct Plik {
        const char* opis;
        QString nazwa;
        QByteArray tresc;
        void (*podloga)(const QByteArray&);
        void (*drugaPodloga)(const QByteArray&);
        const char* opisDrugiej;
    };
    const Plik pliki[] = {
        {"10 000 kontaktów (.vcf)", QStringLiteral("kontakty.vcf"), kontakty(10000),
         [](const QByteArray& b) { parsujVCard(b); }, parsujVCardKartami, "libvformat karta po karcie"},
        {"10 000 zdarzeń (.ics)", QStringLiteral("kalendarz.ics"), kalendarz(10000),
         [](const QByteArray& b) { parsujICalendar(b); }, nullptr, nullptr},
    };
    for (const Plik& p : pliki) {
        // The file is written once, outside the timing, into the folder of the large database.
        const QString sciezka = duza.katalog.filePath(p.nazwa);
        QFile f(sciezka);
        f.open(QIODevice::WriteOnly);
        f.write(p.tresc);
        f.close();
        // Podgląd gotowy: plik przeczytany, model wypełniony, okno pokazane i raz namalowane.
        const double podglad = medianaMs(
            doKonca(pomiar.kontekst.magazyn,
                    [&] {
                        okno.otworz(sciezka);
                        okno.repaint();
                    }),
            5);
        // Each floor repetition reads the file from disk again, so the floor includes the file
        // read, just as the preview does.
        const auto zPliku = [&](void (*parsuj)(const QByteArray&)) {
            return medianaMs(
                [&] {
                    QFile z(sciezka);
                    z.open(QIODevice::ReadOnly);
                    parsuj(z.readAll());
                },
                5);
        };
        const double podloga = zPliku(p.podloga);
        // The row count is taken from the preview table after the last preview run.
        const int wierszy = kontrolka<QTableView>(&okno, QStringLiteral("Zdarzenia z pliku"))->model()->rowCount();
        std::printf("Podgląd importu, %s, %d wierszy: %.1f ms (cel wyraźnie poniżej 1 s)\n", p.opis, wierszy, podglad);
        std::printf("  cały plik samą biblioteką: %.1f ms, stosunek %.2f (cel <= 2)\n", podloga, podglad / podloga);
        // Only the vCard file has a second floor: the same library reading it card by card.
        if (p.drugaPodloga != nullptr) {
            const double druga = zPliku(p.drugaPodloga);
            std::printf("  %s: %.1f ms, stosunek %.2f (cel <= 2)\n", p.opisDrugiej, druga, podglad / druga);
        }
    }
    return 0;
}
