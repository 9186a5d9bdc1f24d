/*
 * Checks for and downloads a signed installer over the network module. sprawdz fetches the version
 * file into m_bufor, saves it in the data folder and emits the comparison result. pobierz runs a
 * chain of steps: a HEAD request for the size, then a GET streamed into the partial file, then the
 * signature into m_bufor, then verification through the signature module, and finally a rename to
 * the installer's name. Only one transfer is held at a time in m_transfer, and each step releases
 * it before starting the next. Every failure goes through przerwijPobieranie, whose call to anuluj
 * also deletes the partial file.
 */
#include "update/Aktualizacja.h"

#include "core/AdresyProgramu.h"
#include "core/Blad.h"
#include "core/Modul.h"
#include "core/Sciezki.h"
#include "core/SiecZModulu.h"

#include <QDir>
#include <QSaveFile>

// Ustawienia budowania; puste, gdy ktoś buduje bez nich.
#ifndef NOTULNIK_KLUCZ_WYDAWCY
#define NOTULNIK_KLUCZ_WYDAWCY ""
#endif

const QString Aktualizacja::PLIK_WERSJI = QStringLiteral("wersja.txt");
const QString Aktualizacja::INSTALATOR = QStringLiteral("Setup_Notulnik.deb");
const QString Aktualizacja::PODPIS = QStringLiteral("Setup_Notulnik.deb.sig");
// The partial file is the installer path plus this suffix, "Setup_Notulnik.deb.czesc".
const QString Aktualizacja::CZESC = QStringLiteral(".czesc");
const QString Aktualizacja::BLAD_POLACZENIA =
    QStringLiteral("Wystąpił błąd! Brak połączenia z internetem lub brak pliku.");

namespace {

const QString ROZNA_DLUGOSC = QStringLiteral("Pobrany instalator ma inny rozmiar niż zapowiedział serwer.");
const QString BLAD_ZAPISU = QStringLiteral("Nie można zapisać instalatora w folderze danych programu.");
// Krótko, bo okno ma na to dwie linie; plik modułu i dokładna przyczyna idą do dziennika.
const QString BRAK_MODULU =
    QStringLiteral("Brak działającego modułu %1 w folderze programu. Zainstaluj program ponownie.");

} // namespace

KonfiguracjaAktualizacji KonfiguracjaAktualizacji::zBudowy(const Sciezki& sciezki) {
    KonfiguracjaAktualizacji k;
    const AdresyProgramu adresy = AdresyProgramu::zBudowy();
    k.adres = adresy.aktualizacje;
    k.strona = adresy.strona;
    // The key comes from the build macro. pobierz checks it with Podpis::klucz before any download
    // starts.
    k.klucz = QStringLiteral(NOTULNIK_KLUCZ_WYDAWCY);
    k.folder = sciezki.PathAppData;
    k.folderProgramu = sciezki._PATH;
    return k;
}

bool Aktualizacja::tylkoHttps() {
#ifdef NOTULNIK_TYLKO_HTTPS
    return true;
#else
    return false;
#endif
}

bool Aktualizacja::adresDozwolony(const QUrl& adres) {
    if (!adres.isValid() || adres.host().isEmpty()) {
        return false;
    }
    if (adres.scheme() == QLatin1String("https")) {
        return true;
    }
    // Zwykły http tylko na próbę, do serwera na tym samym komputerze.
    return !tylkoHttps() && adres.scheme() == QLatin1String("http") &&
           (adres.host() == QLatin1String("127.0.0.1") || adres.host() == QLatin1String("localhost"));
}

Aktualizacja::Aktualizacja(KonfiguracjaAktualizacji konfiguracja, QObject* rodzic)
    : QObject(rodzic), m_konfiguracja(std::move(konfiguracja)) {
    m_konfiguracja.adres = bezUkosnika(m_konfiguracja.adres);
}

Aktualizacja::~Aktualizacja() {
    anuluj();
}

bool Aktualizacja::dostepna() const {
    return !m_konfiguracja.adres.isEmpty() && adresDozwolony(QUrl(m_konfiguracja.adres));
}

QString Aktualizacja::sciezkaInstalatora() const {
    return QDir(m_konfiguracja.folder).filePath(INSTALATOR);
}

QString Aktualizacja::sciezkaCzesci() const {
    return sciezkaInstalatora() + CZESC;
}

QUrl Aktualizacja::adresPliku(const QString& nazwa) const {
    return QUrl(m_konfiguracja.adres + u'/' + nazwa);
}

QString Aktualizacja::plikModulu(const char* nazwa) const {
    return Modul::plik(Sciezki::zFolderow(m_konfiguracja.folderProgramu, m_konfiguracja.folder), QLatin1String(nazwa));
}

// Returns an empty string on success, or a message naming the module that failed. modul is updated
// before each step so the catch reports the right module. The network module is cached across
// calls, and the signature module is loaded only when zPodpisem is true.
QString Aktualizacja::zaladujModuly(bool zPodpisem) {
    QString modul = QStringLiteral("sieci");
    try {
        if (!m_siec) {
            m_siec = siecZModulu(plikModulu(Transfer::MODUL_SIECI));
        }
        // Podpis już przed pobraniem: bez niego żaden instalator nie zostanie przyjęty.
        modul = QStringLiteral("podpisu");
        if (zPodpisem && !m_sprawdzeniePodpisu) {
            m_sprawdzeniePodpisu = Podpis::zModulu(plikModulu(Podpis::MODUL_PODPISU));
        }
    } catch (const Blad& b) {
        qWarning("Aktualizacja: %s.", qUtf8Printable(b.tekst()));
        return BRAK_MODULU.arg(modul);
    }
    return {};
}

Transfer::Zadanie Aktualizacja::zadaniePobrania(const QString& nazwa, Transfer::Metoda metoda) const {
    Transfer::Zadanie zadanie;
    zadanie.metoda = metoda;
    zadanie.adres = adresPliku(nazwa);
    zadanie.naglowki = {{"User-Agent", "Mozilla/5.0"}};
    return zadanie;
}

void Aktualizacja::wyslij(Transfer::Zadanie zadanie) {
    // Serwer, który przestał odpowiadać, nie może trzymać okna w nieskończoność.
    zadanie.limitCiszyMs = m_konfiguracja.limitCzasuMs;
    // Przekierowanie nie może wyprowadzić z https ani poza dozwolone adresy.
    zadanie.przekierowanie = &adresDozwolony;
    // Assigning to m_transfer replaces, and so releases, any previous transfer.
    m_transfer = m_siec->wyslij(std::move(zadanie));
}

void Aktualizacja::porzucTransfer() {
    m_transfer.reset();
}

// Called at the start of every operation and on every failure: it drops the transfer, then closes
// and deletes the partial file.
void Aktualizacja::anuluj() {
    porzucTransfer();
    m_czesc.close();
    QFile::remove(sciezkaCzesci());
}

void Aktualizacja::sprawdz() {
    anuluj();
    if (!dostepna()) {
        emit bladSprawdzania();
        return;
    }
    // Bez modułu okno pokazuje zwykły błąd połączenia; przyczyna zostaje w dzienniku.
    if (!zaladujModuly(false).isEmpty()) {
        emit bladSprawdzania();
        return;
    }
    m_bufor.clear();
    Transfer::Zadanie zadanie;
    zadanie.adres = adresPliku(PLIK_WERSJI);
    // The size is checked on each chunk. Passing NAJWIEKSZY_PLIK_WERSJI abandons the transfer and
    // emits the error at once.
    zadanie.dane = [this](int, QByteArrayView kawalek) {
        m_bufor.append(kawalek);
        if (m_bufor.size() > NAJWIEKSZY_PLIK_WERSJI) {
            porzucTransfer();
            emit bladSprawdzania();
        }
    };
    zadanie.koniec = [this](const Transfer::Koniec& koniec) { zakonczSprawdzanie(koniec); };
    wyslij(std::move(zadanie));
}

void Aktualizacja::zakonczSprawdzanie(const Transfer::Koniec& koniec) {
    const bool ok = koniec.udany() && m_bufor.size() <= NAJWIEKSZY_PLIK_WERSJI;
    porzucTransfer();
    // Plik wersji zostaje w folderze danych, zastępowany przy każdym sprawdzeniu.
    QSaveFile plik(QDir(m_konfiguracja.folder).filePath(PLIK_WERSJI));
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // open, a short write or a failed commit leaves the old version file intact.
    if (!ok || !plik.open(QIODevice::WriteOnly) || plik.write(m_bufor) != m_bufor.size() || !plik.commit()) {
        emit bladSprawdzania();
        return;
    }
    emit sprawdzono(porownajWersje(m_bufor));
}

void Aktualizacja::pobierz() {
    anuluj();
    if (!dostepna()) {
        emit bladPobierania(BLAD_POLACZENIA);
        return;
    }
    // The publisher key is checked before any module is loaded or any request is sent.
    if (!Podpis::klucz(m_konfiguracja.klucz)) {
        emit bladPobierania(Podpis::brakKlucza());
        return;
    }
    if (const QString powod = zaladujModuly(true); !powod.isEmpty()) {
        emit bladPobierania(powod);
        return;
    }
    // Najpierw sam nagłówek: rozmiar decyduje, czy w ogóle pobierać, i wyznacza koniec paska postępu.
    Transfer::Zadanie naglowek = zadaniePobrania(INSTALATOR, Transfer::Metoda::Head);
    naglowek.koniec = [this](const Transfer::Koniec& koniec) { poNaglowku(koniec); };
    wyslij(std::move(naglowek));
}

void Aktualizacja::przerwijPobieranie(const QString& powod) {
    anuluj();
    emit bladPobierania(powod);
}

void Aktualizacja::poNaglowku(const Transfer::Koniec& koniec) {
    const bool ok = koniec.udany();
    // The announced length is taken from the HEAD result before the transfer is released.
    const qint64 dlugosc = koniec.dlugosc;
    porzucTransfer();
    if (!ok) {
        przerwijPobieranie(BLAD_POLACZENIA);
        return;
    }
    m_zapowiedziane = dlugosc;
    // A missing or zero length is refused, as is anything above NAJWIEKSZY_INSTALATOR, so the size
    // bound is known before a single byte is written.
    if (m_zapowiedziane <= 0) {
        przerwijPobieranie(QStringLiteral("Serwer nie podał rozmiaru instalatora, więc go nie pobrano."));
        return;
    }
    if (m_zapowiedziane > NAJWIEKSZY_INSTALATOR) {
        przerwijPobieranie(QStringLiteral("Instalator na serwerze jest za duży (ponad 200 MB), więc go nie pobrano."));
        return;
    }
    // Do pliku tymczasowego: pod docelową nazwą pojawi się dopiero cały i podpisany.
    m_czesc.setFileName(sciezkaCzesci());
    // Truncate discards any leftover from an earlier aborted attempt.
    if (!m_czesc.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        przerwijPobieranie(BLAD_ZAPISU);
        return;
    }
    m_odebrane = 0;
    emit postep(0, m_zapowiedziane);
    Transfer::Zadanie dane = zadaniePobrania(INSTALATOR);
    dane.dane = [this](int status, QByteArrayView kawalek) { poDanychInstalatora(status, kawalek); };
    dane.koniec = [this](const Transfer::Koniec& koniec) { poInstalatorze(koniec); };
    wyslij(std::move(dane));
}

void Aktualizacja::poDanychInstalatora(int status, QByteArrayView kawalek) {
    // A chunk with any status other than 200, such as the body of an error page, aborts the
    // download, and anuluj removes the partial file.
    if (status != 200) {
        przerwijPobieranie(BLAD_POLACZENIA);
        return;
    }
    // Serwer, który wysyła więcej, niż zapowiedział, nie wyjdzie poza sprawdzony rozmiar.
    if (m_odebrane + kawalek.size() > m_zapowiedziane) {
        przerwijPobieranie(ROZNA_DLUGOSC);
        return;
    }
    if (m_czesc.write(kawalek.data(), kawalek.size()) != kawalek.size()) {
        przerwijPobieranie(BLAD_ZAPISU);
        return;
    }
    m_odebrane += kawalek.size();
    emit postep(m_odebrane, m_zapowiedziane);
}

void Aktualizacja::poInstalatorze(const Transfer::Koniec& koniec) {
    const bool ok = koniec.udany();
    porzucTransfer();
    if (!ok) {
        przerwijPobieranie(BLAD_POLACZENIA);
        return;
    }
    // A short body is rejected too: a connection that ends at 900 of 1000 bytes fails here.
    if (m_odebrane != m_zapowiedziane) {
        przerwijPobieranie(ROZNA_DLUGOSC);
        return;
    }
    // The file is flushed before closing so that a write error still aborts the download; the file
    // is then closed before verification reads it.
    if (!m_czesc.flush()) {
        przerwijPobieranie(BLAD_ZAPISU);
        return;
    }
    m_czesc.close();
    // m_bufor is reused to hold the signature bytes.
    m_bufor.clear();
    Transfer::Zadanie podpis = zadaniePobrania(PODPIS);
    podpis.dane = [this](int status, QByteArrayView kawalek) {
        // Chunks with a non-200 status are ignored, so an error page is never taken as the
        // signature; poPodpisie judges the status.
        if (status == 200) {
            m_bufor.append(kawalek);
        }
        if (m_bufor.size() > NAJWIEKSZY_PODPIS) {
            przerwijPobieranie(QStringLiteral("Podpis instalatora ma zły format. Pobrany plik usunięto."));
        }
    };
    podpis.koniec = [this](const Transfer::Koniec& koniec) { poPodpisie(koniec); };
    wyslij(std::move(podpis));
}

void Aktualizacja::poPodpisie(const Transfer::Koniec& koniec) {
    const int kod = koniec.status;
    const bool ok = koniec.udany();
    porzucTransfer();
    // 404 and 410 get their own message, checked before the generic failure.
    if (kod == 404 || kod == 410) {
        przerwijPobieranie(QStringLiteral("Brak podpisu instalatora na serwerze. Pobrany plik usunięto."));
        return;
    }
    if (!ok) {
        przerwijPobieranie(BLAD_POLACZENIA);
        return;
    }
    // sprawdz returns a reason on failure and nullopt on success. It checks the partial file
    // against the downloaded signature and the configured key.
    if (const std::optional<QString> powod =
            Podpis::sprawdz(m_sprawdzeniePodpisu, sciezkaCzesci(), m_bufor, m_konfiguracja.klucz)) {
        przerwijPobieranie(*powod + QStringLiteral(" Pobrany plik usunięto."));
        return;
    }
    // The old installer is removed first because QFile::rename does not overwrite an existing
    // file.
    QFile::remove(sciezkaInstalatora());
    if (!QFile::rename(sciezkaCzesci(), sciezkaInstalatora())) {
        przerwijPobieranie(BLAD_ZAPISU);
        return;
    }
    // Emitted only after a verified file has taken the final name.
    emit pobrano(sciezkaInstalatora());
}
