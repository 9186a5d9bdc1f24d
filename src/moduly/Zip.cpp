// Moduł "zip": archiwa kopii zapasowej przez libzip, za interfejsem ArchiwumZip::Obsluga.
#include "backup/ArchiwumZip.h"
#include "core/Blad.h"

#include <QFile>
#include <QtEndian>
#include <sys/stat.h>
#include <zip.h>

namespace ArchiwumZip {

namespace {

// Declared ahead because bladZ uses it before its definition.
QString opisBledu(int kod);

QString bladZ(zip_error_t* blad) {
    return opisBledu(zip_error_code_zip(blad));
}

// libzip stawia flagę UTF-8 tylko przy nazwach spoza ASCII; wpisy kopii mają ją mieć zawsze.
// Flaga nie wchodzi do sumy kontrolnej, więc wystarczy ją ustawić w nagłówkach lokalnych i w katalogu.
void ustawFlageUtf8(QByteArray& zip) {
    // Bit 11 of the general-purpose flag word.
    constexpr quint16 FLAGA_UTF8 = 1u << 11;
    auto u16 = [&](qsizetype p) { return qFromLittleEndian<quint16>(zip.constData() + p); };
    auto u32 = [&](qsizetype p) { return qFromLittleEndian<quint32>(zip.constData() + p); };
    auto dodajFlage = [&](qsizetype p) { qToLittleEndian<quint16>(u16(p) | FLAGA_UTF8, zip.data() + p); };
    // The end-of-central-directory record is searched from the end and needs 22 bytes; its entry
    // count is at offset 10 and the directory start at offset 16.
    const qsizetype koniec = zip.lastIndexOf(QByteArrayView("PK\x05\x06", 4));
    if (koniec < 0 || koniec + 22 > zip.size()) {
        throw Blad(QStringLiteral("Zbudowane archiwum nie ma katalogu wpisów."));
    }
    const quint16 ile = u16(koniec + 10);
    qsizetype p = u32(koniec + 16);
    for (quint16 i = 0; i < ile; ++i) {
        // Each central header has 46 fixed bytes and its signature, and must end before the end
        // record.
        if (p + 46 > koniec || u32(p) != 0x02014b50) {
            throw Blad(QStringLiteral("Zbudowane archiwum ma niespójny katalog wpisów."));
        }
        // The flag sits at offset 8 of the central header; the local header offset is at 42 and
        // its flag at offset 6 there.
        dodajFlage(p + 8);
        dodajFlage(qsizetype(u32(p + 42)) + 6);
        // Skips the name, extra field and comment; e.g. a 10-byte name with neither extra nor
        // comment moves p by 56.
        p += 46 + u16(p + 28) + u16(p + 30) + u16(p + 32);
    }
}

// Polski opis błędu libzip.
QString opisBledu(int kod) {
    switch (kod) {
    case ZIP_ER_NOZIP:
        return QStringLiteral("to nie jest archiwum ZIP");
    case ZIP_ER_INCONS:
        return QStringLiteral("archiwum jest niespójne");
    case ZIP_ER_EXISTS:
        return QStringLiteral("nazwa wpisu powtarza się");
    case ZIP_ER_CRC:
        return QStringLiteral("suma kontrolna wpisu się nie zgadza");
    case ZIP_ER_EOF:
        return QStringLiteral("archiwum jest ucięte");
    case ZIP_ER_ZLIB:
    case ZIP_ER_COMPRESSED_DATA:
        return QStringLiteral("skompresowane dane są uszkodzone");
    case ZIP_ER_COMPNOTSUPP:
        return QStringLiteral("nieobsługiwana metoda kompresji");
    case ZIP_ER_ENCRNOTSUPP:
    case ZIP_ER_NOPASSWD:
        return QStringLiteral("archiwum jest zaszyfrowane");
    case ZIP_ER_OPEN:
    case ZIP_ER_NOENT:
        return QStringLiteral("nie można otworzyć pliku");
    case ZIP_ER_READ:
    case ZIP_ER_SEEK:
        return QStringLiteral("błąd odczytu pliku");
    case ZIP_ER_MEMORY:
        return QStringLiteral("brak pamięci");
    case ZIP_ER_MULTIDISK:
        return QStringLiteral("archiwum wieloczęściowe nie jest obsługiwane");
    default:
        // Unknown codes keep their number in the text.
        return QStringLiteral("błąd archiwum nr %1").arg(kod);
    }
}

// Order: an empty memory source, an archive over it, a kept reference, entries, zip_close (which
// writes the compressed bytes into the source), reading those bytes, and patching flags. Each
// entry is stored as a regular Unix file whose mode is prawa & 07777 in the high 16 bits of its
// external attributes, e.g. 0644.
QByteArray zbudujArchiwum(const QList<NowyWpis>& wpisy) {
    zip_error_t blad;
    zip_error_init(&blad);
    zip_source_t* bufor = zip_source_buffer_create(nullptr, 0, 0, &blad);
    if (!bufor) {
        throw Blad(QStringLiteral("Nie można przygotować archiwum: %1.").arg(bladZ(&blad)));
    }
    zip_t* archiwum = zip_open_from_source(bufor, ZIP_TRUNCATE, &blad);
    if (!archiwum) {
        zip_source_free(bufor);
        throw Blad(QStringLiteral("Nie można przygotować archiwum: %1.").arg(bladZ(&blad)));
    }
    // After zip_close the archive would otherwise release the source; each exit path below frees
    // bufor once.
    zip_source_keep(bufor); // treść bufora odczytujemy po zamknięciu archiwum
    // The error is read before zip_discard destroys the archive; porzuc always throws, so the loop
    // never goes on after it.
    auto porzuc = [&](const QString& tekst) {
        const QString opis = opisBledu(zip_error_code_zip(zip_get_error(archiwum)));
        zip_discard(archiwum);
        zip_source_free(bufor);
        throw Blad(QStringLiteral("%1: %2.").arg(tekst, opis));
    };
    for (const NowyWpis& w : wpisy) {
        // The buffer source refers to w.tresc without copying it, and wpisy keeps that data alive
        // until zip_close reads it.
        zip_source_t* zrodlo = zip_source_buffer(archiwum, w.tresc.constData(), zip_uint64_t(w.tresc.size()), 0);
        const zip_int64_t i =
            zrodlo ? zip_file_add(archiwum, w.nazwa.toUtf8().constData(), zrodlo, ZIP_FL_ENC_UTF_8) : -1;
        if (i < 0) {
            // zrodlo may be null here.
            zip_source_free(zrodlo);
            porzuc(QStringLiteral("Nie można dodać „%1” do archiwum").arg(w.nazwa));
        }
        // libzip domyślnie kompresuje najmocniej (9); poziom 6 jak zwykłe narzędzia: niewiele większy, kilka razy
        // szybciej.
        if (zip_set_file_compression(archiwum, zip_uint64_t(i), ZIP_CM_DEFLATE, 6) != 0 ||
            zip_file_set_mtime(archiwum, zip_uint64_t(i), time_t(w.zmieniony.toSecsSinceEpoch()), 0) != 0 ||
            zip_file_set_external_attributes(archiwum, zip_uint64_t(i), 0, ZIP_OPSYS_UNIX,
                                             zip_uint32_t(S_IFREG | (w.prawa & 07777)) << 16) != 0) {
            porzuc(QStringLiteral("Nie można opisać wpisu „%1”").arg(w.nazwa));
        }
    }
    // zip_close does the compression, so most data errors appear only here.
    if (zip_close(archiwum) != 0) {
        porzuc(QStringLiteral("Nie można skompresować archiwum"));
    }
    QByteArray wynik;
    zip_stat_t st;
    zip_stat_init(&st);
    // The stat gives the written size; a single read must return exactly that many bytes.
    bool dobrze = zip_source_stat(bufor, &st) == 0 && zip_source_open(bufor) == 0;
    if (dobrze) {
        wynik.resize(qsizetype(st.size));
        dobrze = zip_source_read(bufor, wynik.data(), st.size) == zip_int64_t(st.size);
        zip_source_close(bufor);
    }
    zip_source_free(bufor);
    if (!dobrze) {
        throw Blad(QStringLiteral("Nie można odczytać zbudowanego archiwum z pamięci."));
    }
    ustawFlageUtf8(wynik);
    return wynik;
}

class Archiwum final : public OtwarteArchiwum {
public:
    explicit Archiwum(const QString& plik) {
        int kod = 0;
        // ZIP_CHECKCONS makes opening refuse an archive whose structure does not hold together.
        m_zip = zip_open(QFile::encodeName(plik).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &kod);
        if (!m_zip) {
            throw Blad(opisBledu(kod));
        }
    }
    ~Archiwum() override { zip_discard(m_zip); }
    Archiwum(const Archiwum&) = delete;
    Archiwum& operator=(const Archiwum&) = delete;

    qint64 liczba() const override { return zip_get_num_entries(m_zip, 0); }

    // An entry without a name throws; an unknown size reads as 0; dowiazanie is set only from Unix
    // attributes, where a symlink file type in the high 16 bits marks a link.
    Wpis wpis(qint64 i) const override {
        zip_stat_t st;
        if (zip_stat_index(m_zip, zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) {
            throw Blad(opisBledu(zip_error_code_zip(zip_get_error(m_zip))));
        }
        Wpis w;
        w.nazwa = QString::fromUtf8(st.name);
        w.rozmiar = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
        zip_uint8_t system = 0;
        zip_uint32_t atrybuty = 0;
        if (zip_file_get_external_attributes(m_zip, zip_uint64_t(i), 0, &system, &atrybuty) == 0 &&
            system == ZIP_OPSYS_UNIX) {
            w.dowiazanie = ((atrybuty >> 16) & S_IFMT) == S_IFLNK;
        }
        return w;
    }

    // Reads in 64 KiB chunks; each view is valid only during the odbior call because the buffer is
    // reused. The file is closed on a read error, on an exception from odbior (rethrown) and at
    // the end, where a nonzero close code also becomes a Blad.
    void czytaj(qint64 i, const std::function<void(QByteArrayView)>& odbior) const override {
        zip_file_t* plik = zip_fopen_index(m_zip, zip_uint64_t(i), 0);
        if (!plik) {
            throw Blad(opisBledu(zip_error_code_zip(zip_get_error(m_zip))));
        }
        QByteArray kawalek(1 << 16, Qt::Uninitialized);
        for (;;) {
            const zip_int64_t n = zip_fread(plik, kawalek.data(), zip_uint64_t(kawalek.size()));
            if (n < 0) {
                const QString opis = opisBledu(zip_error_code_zip(zip_file_get_error(plik)));
                zip_fclose(plik);
                throw Blad(opis);
            }
            if (n == 0) {
                break;
            }
            try {
                odbior(QByteArrayView(kawalek.constData(), n));
            } catch (...) {
                zip_fclose(plik);
                throw;
            }
        }
        const int kod = zip_fclose(plik);
        if (kod != 0) {
            throw Blad(opisBledu(kod));
        }
    }

private:
    zip* m_zip = nullptr;
};

class ObslugaLibzip final : public Obsluga {
public:
    QByteArray zbuduj(const QList<NowyWpis>& wpisy) const override { return zbudujArchiwum(wpisy); }
    std::unique_ptr<OtwarteArchiwum> otworz(const QString& plik) const override {
        return std::make_unique<Archiwum>(plik);
    }
};

} // namespace
} // namespace ArchiwumZip

extern "C" Q_DECL_EXPORT const ArchiwumZip::Obsluga* notulnik_obsluga_zip() {
    // One static instance for the whole program; the caller must not delete it.
    static const ArchiwumZip::ObslugaLibzip obsluga;
    return &obsluga;
}
