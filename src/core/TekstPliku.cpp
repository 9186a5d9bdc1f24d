/*
 * Reads and writes text files in several encodings. Decoding looks for a byte-order mark, then
 * tests for valid UTF-8, and otherwise falls back to Windows-1250; the detected Kodowanie is
 * returned so kodujTekst can write the text back the same way. Saving goes through zapiszAtomowo,
 * which writes to an unnamed O_TMPFILE file or a hidden temporary file beside the target, syncs it
 * and renames it over the target, so the target is replaced in one step. usunResztkiZapisow
 * deletes hidden temporaries left by interrupted saves.
 */
#include "core/TekstPliku.h"

#include "core/Blad.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QStringEncoder>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Znaki Windows-1250 dla bajtów 0x80–0xFF (nieprzypisane bajty przechodzą jak w Latin-1).
constexpr std::array<char16_t, 128> CP1250 = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039, 0x015A,
    0x0164, 0x017D, 0x0179, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154,
    0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD,
    0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA,
    0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4,
    0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

const QByteArray BOM_UTF8("\xEF\xBB\xBF", 3);
const QByteArray BOM_UTF16LE("\xFF\xFE", 2);
const QByteArray BOM_UTF16BE("\xFE\xFF", 2);

QString zCp1250(QByteArrayView bajty) {
    // Each byte yields exactly one UTF-16 unit, so the result is sized to the byte count and
    // filled in place. Bytes below 0x80 pass through unchanged; the rest index the table at b −
    // 0x80.
    QString wynik(bajty.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bajty.size(); ++i) {
        const auto b = static_cast<unsigned char>(bajty[i]);
        wynik[i] = QChar(b < 0x80 ? char16_t(b) : CP1250[b - 0x80]);
    }
    return wynik;
}

QByteArray naCp1250(const QString& tekst) {
    QByteArray wynik;
    // One output byte per UTF-16 unit. Non-ASCII characters are looked up by a linear search of
    // the table, and one with no entry becomes '?'.
    wynik.reserve(tekst.size());
    for (QChar z : tekst) {
        const char16_t u = z.unicode();
        if (u < 0x80) {
            wynik.append(char(u));
            continue;
        }
        char bajt = '?';
        for (int i = 0; i < 128; ++i) {
            if (CP1250[i] == u) {
                bajt = char(0x80 + i);
                break;
            }
        }
        wynik.append(bajt);
    }
    return wynik;
}

// Any malformed sequence sets hasError. Empty and pure ASCII input count as valid, so they are
// reported as Utf8, not Cp1250.
bool poprawneUtf8(QByteArrayView bajty) {
    QStringDecoder dekoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString wynik = dekoder(bajty); // dekodowanie rusza dopiero przy zamianie na QString
    return !dekoder.hasError();
}

QString zUnicode(QByteArrayView bajty, QStringDecoder::Encoding kodowanie) {
    // Znacznik już odcięty; następny U+FEFF jest treścią i nie może zostać połknięty jak drugi znacznik.
    QStringDecoder dekoder(kodowanie, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return dekoder(bajty);
}

} // namespace

// Order matters: marks are checked before the UTF-8 test, and Windows-1250 comes last because
// every byte maps to some character under it, so it cannot fail.
TekstPliku dekodujTekst(const QByteArray& bajty) {
    if (bajty.startsWith(BOM_UTF8)) {
        return {zUnicode(QByteArrayView(bajty).sliced(3), QStringDecoder::Utf8), Kodowanie::Utf8Bom};
    }
    if (bajty.startsWith(BOM_UTF16LE)) {
        return {zUnicode(QByteArrayView(bajty).sliced(2), QStringDecoder::Utf16LE), Kodowanie::Utf16LeBom};
    }
    if (bajty.startsWith(BOM_UTF16BE)) {
        return {zUnicode(QByteArrayView(bajty).sliced(2), QStringDecoder::Utf16BE), Kodowanie::Utf16BeBom};
    }
    if (poprawneUtf8(bajty)) {
        return {QString::fromUtf8(bajty), Kodowanie::Utf8};
    }
    return {zCp1250(bajty), Kodowanie::Cp1250};
}

// The *Bom variants write their mark again, so a file read by dekodujTekst and saved keeps its
// original form. Cp1250 may turn characters into '?'.
QByteArray kodujTekst(const QString& tekst, Kodowanie kodowanie) {
    switch (kodowanie) {
    case Kodowanie::Utf8:
        return tekst.toUtf8();
    case Kodowanie::Utf8Bom:
        return BOM_UTF8 + tekst.toUtf8();
    case Kodowanie::Utf16LeBom:
        return BOM_UTF16LE + QStringEncoder(QStringEncoder::Utf16LE)(tekst);
    case Kodowanie::Utf16BeBom:
        return BOM_UTF16BE + QStringEncoder(QStringEncoder::Utf16BE)(tekst);
    case Kodowanie::Cp1250:
        return naCp1250(tekst);
    }
    // For any value the switch does not handle, the text is written as plain UTF-8.
    return tekst.toUtf8();
}

TekstPliku wczytajTekst(const QString& sciezka) {
    QFile plik(sciezka);
    // A failure to open becomes a Blad with the path and Qt's error text. An opened file is read
    // whole into memory and then decoded.
    if (!plik.open(QIODevice::ReadOnly)) {
        throw Blad(QStringLiteral("Nie można odczytać pliku „%1”: %2").arg(sciezka, plik.errorString()));
    }
    return dekodujTekst(plik.readAll());
}

namespace {

const QString ZNACZNIK_ZAPISU = QStringLiteral(".zapis-");

} // namespace

namespace {

QString nazwaTymczasowa(const QFileInfo& cel) {
    // Builds a hidden name in the target's own folder: /d/plan.txt → /d/.plan.txt.zapis-<random
    // base-36 number>. Staying in the same folder keeps the rename on one file system, and the
    // marker is what usunResztkiZapisow matches.
    return cel.absolutePath() + QStringLiteral("/.") + cel.fileName() + ZNACZNIK_ZAPISU +
           QString::number(QRandomGenerator::global()->generate(), 36);
}

// Cała zawartość, prawa poprzedniego pliku (nowy: jak każdy tworzony) i dane na dysku przed zamianą nazwy.
bool zapiszDoKonca(int deskryptor, const QByteArray& bajty, const QByteArray& docelowa) {
    // write may store fewer bytes than asked, so the loop resumes from the offset. EINTR retries;
    // any other error, or a write of zero bytes, returns false.
    qsizetype zapisane = 0;
    while (zapisane < bajty.size()) {
        const ssize_t n =
            ::write(deskryptor, bajty.constData() + zapisane, static_cast<size_t>(bajty.size() - zapisane));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        zapisane += n;
    }
    struct stat poprzedni;
    // If the target exists, its permission bits (mode & 07777) are copied to the new file; if stat
    // fails, the file keeps its creation mode. fsync runs last so the data is on disk before the
    // caller renames.
    return (::stat(docelowa.constData(), &poprzedni) != 0 || ::fchmod(deskryptor, poprzedni.st_mode & 07777) == 0) &&
           ::fsync(deskryptor) == 0;
}

// Plik bez nazwy (O_TMPFILE): zapis zabity w połowie nie zostawia niczego, a nazwa tymczasowa istnieje tylko
// między dowiązaniem a zamianą. Zwraca false, gdy system plików tego nie umie (wtedy zwykły plik tymczasowy).
bool zapiszBezNazwy(const QFileInfo& cel, const QByteArray& bajty, const QByteArray& docelowa, QString& blad) {
    // O_TMPFILE opens a file with no name in the target's folder. If that fails, false sends the
    // caller to a named temporary file instead.
    const int deskryptor =
        ::open(QFile::encodeName(cel.absolutePath()).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (deskryptor < 0) {
        return false;
    }
    const QByteArray tymczasowa = QFile::encodeName(nazwaTymczasowa(cel));
    // linkat on /proc/self/fd/N with AT_SYMLINK_FOLLOW is what gives the unnamed file a name.
    const QByteArray uchwyt = "/proc/self/fd/" + QByteArray::number(deskryptor);
    bool gotowe = zapiszDoKonca(deskryptor, bajty, docelowa);
    if (gotowe) {
        // linkat does not replace an existing name, so this succeeds only when the target does not
        // exist yet.
        if (::linkat(AT_FDCWD, uchwyt.constData(), AT_FDCWD, docelowa.constData(), AT_SYMLINK_FOLLOW) == 0) {
            // Nowy plik dostaje od razu swoją nazwę: zabicie nie ma kiedy zostawić nazwy tymczasowej.
            ::close(deskryptor);
            return true;
        }
        // Plik już jest: nazwa tymczasowa i zamiana. Bez /proc nie da się nadać nazwy: zwykła droga.
        if (errno != EEXIST ||
            ::linkat(AT_FDCWD, uchwyt.constData(), AT_FDCWD, tymczasowa.constData(), AT_SYMLINK_FOLLOW) != 0) {
            ::close(deskryptor);
            return false;
        }
    }
    // The temporary name is linked by now, so rename replaces the target. On failure that name is
    // unlinked so nothing is left behind.
    if (gotowe && ::rename(tymczasowa.constData(), docelowa.constData()) != 0) {
        blad = qt_error_string(errno);
        ::unlink(tymczasowa.constData());
        gotowe = false;
    } else if (!gotowe) {
        // errno still holds the cause from zapiszDoKonca, because no call runs in between.
        blad = qt_error_string(errno);
    }
    ::close(deskryptor);
    // The caller treats an empty blad as success, so any failure must carry some text.
    if (!gotowe && blad.isEmpty()) {
        blad = QStringLiteral("błąd zapisu");
    }
    // true means this path handled the save, whether or not it succeeded. The outcome is in blad,
    // which is empty on success.
    return true;
}

} // namespace

void zapiszAtomowo(const QString& sciezka, const QByteArray& bajty, const QString& naglowekBledu) {
    QFileInfo cel(sciezka);
    // Follows a chain of symbolic links, at most 128 hops, so the final file is replaced rather
    // than the link itself.
    for (int i = 0; i < 128 && cel.isSymLink(); ++i) {
        cel.setFile(cel.symLinkTarget());
    }
    // naglowekBledu holds a %1 that is filled with the caller's path, followed by the reason.
    const auto odmowa = [&](const QString& powod) {
        return Blad(naglowekBledu.arg(sciezka) + QStringLiteral(": ") + powod);
    };
    // An existing target that is not writable is refused before any temporary file is made. A
    // missing target is allowed and gets created.
    if (cel.isFile() && !cel.isWritable()) {
        throw odmowa(QStringLiteral("brak prawa zapisu"));
    }
    const QByteArray docelowa = QFile::encodeName(cel.absoluteFilePath());
    QString bladBezNazwy;
    // A true result means the unnamed path handled the save. A non-empty error from it is thrown;
    // an empty one means the save is done.
    if (zapiszBezNazwy(cel, bajty, docelowa, bladBezNazwy)) {
        if (!bladBezNazwy.isEmpty()) {
            throw odmowa(bladBezNazwy);
        }
        return;
    }
    QFile tymczasowy;
    // NewOnly refuses an existing name. When the name is taken, the loop draws a new random name,
    // up to 100 retries. An open failure where no such file exists, such as no permission in the
    // folder, is thrown at once.
    for (int proba = 0; !tymczasowy.isOpen(); ++proba) {
        tymczasowy.setFileName(nazwaTymczasowa(cel));
        if (!tymczasowy.open(QIODevice::WriteOnly | QIODevice::NewOnly) &&
            (proba == 100 || !QFileInfo::exists(tymczasowy.fileName()))) {
            throw odmowa(tymczasowy.errorString());
        }
    }
    const bool zapisany = zapiszDoKonca(tymczasowy.handle(), bajty, docelowa);
    // errno is read before close(), which could overwrite it.
    const QString powod = zapisany ? QString() : qt_error_string(errno);
    tymczasowy.close();
    // The temporary file is removed on either failure, so only a killed process can leave one
    // behind.
    if (!zapisany || ::rename(QFile::encodeName(tymczasowy.fileName()).constData(), docelowa.constData()) != 0) {
        const QString blad = zapisany ? qt_error_string(errno) : powod;
        tymczasowy.remove();
        throw odmowa(blad);
    }
}

// The pattern ".*.zapis-*" matches the names made by nazwaTymczasowa. QDir::Hidden is needed for
// files whose names start with a dot to be listed.
void usunResztkiZapisow(const QString& folder) {
    QDir dane(folder);
    for (const QString& plik :
         dane.entryList({QStringLiteral(".*") + ZNACZNIK_ZAPISU + u'*'}, QDir::Files | QDir::Hidden | QDir::System)) {
        dane.remove(plik);
    }
}
