#include "update/Aktualizacja.h"

#include "update/Podpis.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>

// Ustawienia budowania; puste, gdy ktoś buduje bez nich.
#ifndef NOTULNIK_ADRES_AKTUALIZACJI
#define NOTULNIK_ADRES_AKTUALIZACJI ""
#endif
#ifndef NOTULNIK_ADRES_STRONY
#define NOTULNIK_ADRES_STRONY ""
#endif
#ifndef NOTULNIK_KLUCZ_WYDAWCY
#define NOTULNIK_KLUCZ_WYDAWCY ""
#endif

const QString Aktualizacja::PLIK_WERSJI = QStringLiteral("wersja.txt");
const QString Aktualizacja::INSTALATOR = QStringLiteral("Setup_Notulnik.deb");
const QString Aktualizacja::PODPIS = QStringLiteral("Setup_Notulnik.deb.sig");
const QString Aktualizacja::CZESC = QStringLiteral(".czesc");
const QString Aktualizacja::BLAD_POLACZENIA =
    QStringLiteral("Wystąpił błąd! Brak połączenia z internetem lub brak pliku.");

namespace {

const QString ROZNA_DLUGOSC = QStringLiteral("Pobrany instalator ma inny rozmiar niż zapowiedział serwer.");
const QString BLAD_ZAPISU = QStringLiteral("Nie można zapisać instalatora w folderze danych programu.");

int status(const QNetworkReply* odpowiedz) {
    return odpowiedz->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

bool udana(const QNetworkReply* odpowiedz) {
    return odpowiedz->error() == QNetworkReply::NoError && status(odpowiedz) == 200;
}

QString bezUkosnika(QString adres) {
    while (adres.endsWith(u'/')) {
        adres.chop(1);
    }
    return adres;
}

} // namespace

KonfiguracjaAktualizacji KonfiguracjaAktualizacji::zBudowy(const QString& folderDanych) {
    KonfiguracjaAktualizacji k;
    k.adres = bezUkosnika(QStringLiteral(NOTULNIK_ADRES_AKTUALIZACJI));
    k.strona = QStringLiteral(NOTULNIK_ADRES_STRONY);
    k.klucz = QStringLiteral(NOTULNIK_KLUCZ_WYDAWCY);
    k.folder = folderDanych;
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
    : QObject(rodzic), m_konfiguracja(std::move(konfiguracja)), m_siec(new QNetworkAccessManager(this)) {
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

QNetworkRequest Aktualizacja::zadaniePobrania(const QString& nazwa) const {
    QNetworkRequest zadanie(adresPliku(nazwa));
    zadanie.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Mozilla/5.0"));
    return zadanie;
}

QNetworkReply* Aktualizacja::wyslij(const QNetworkRequest& zadanie, bool head) {
    QNetworkRequest z = zadanie;
    // Serwer, który przestał odpowiadać, nie może trzymać okna w nieskończoność.
    z.setTransferTimeout(m_konfiguracja.limitCzasuMs);
    z.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    QNetworkReply* odpowiedz = head ? m_siec->head(z) : m_siec->get(z);
    // Przekierowanie nie może wyprowadzić z https ani poza dozwolone adresy.
    connect(odpowiedz, &QNetworkReply::redirected, odpowiedz, [odpowiedz](const QUrl& cel) {
        if (adresDozwolony(cel)) {
            emit odpowiedz->redirectAllowed();
        } else {
            odpowiedz->abort();
        }
    });
    m_odpowiedz = odpowiedz;
    return odpowiedz;
}

void Aktualizacja::porzucOdpowiedz() {
    QNetworkReply* odpowiedz = std::exchange(m_odpowiedz, nullptr);
    if (!odpowiedz) {
        return;
    }
    odpowiedz->disconnect(this);
    odpowiedz->abort();
    odpowiedz->deleteLater();
}

void Aktualizacja::anuluj() {
    porzucOdpowiedz();
    m_czesc.close();
    QFile::remove(sciezkaCzesci());
}

void Aktualizacja::sprawdz() {
    anuluj();
    if (!dostepna()) {
        emit bladSprawdzania();
        return;
    }
    m_bufor.clear();
    QNetworkReply* odpowiedz = wyslij(QNetworkRequest(adresPliku(PLIK_WERSJI)));
    connect(odpowiedz, &QNetworkReply::readyRead, this, [this, odpowiedz] {
        m_bufor += odpowiedz->readAll();
        if (m_bufor.size() > NAJWIEKSZY_PLIK_WERSJI) {
            porzucOdpowiedz();
            emit bladSprawdzania();
        }
    });
    connect(odpowiedz, &QNetworkReply::finished, this, [this, odpowiedz] { zakonczSprawdzanie(odpowiedz); });
}

void Aktualizacja::zakonczSprawdzanie(QNetworkReply* odpowiedz) {
    // Po przekroczeniu limitu czasu odpowiedź jest już zamknięta i nie ma czego czytać.
    if (odpowiedz->isOpen()) {
        m_bufor += odpowiedz->readAll();
    }
    const bool ok = udana(odpowiedz) && m_bufor.size() <= NAJWIEKSZY_PLIK_WERSJI;
    porzucOdpowiedz();
    // Plik wersji zostaje w folderze danych, zastępowany przy każdym sprawdzeniu.
    QSaveFile plik(QDir(m_konfiguracja.folder).filePath(PLIK_WERSJI));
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
    if (!Podpis::klucz(m_konfiguracja.klucz)) {
        emit bladPobierania(Podpis::brakKlucza());
        return;
    }
    // Najpierw sam nagłówek: rozmiar decyduje, czy w ogóle pobierać, i wyznacza koniec paska postępu.
    QNetworkReply* odpowiedz = wyslij(zadaniePobrania(INSTALATOR), true);
    connect(odpowiedz, &QNetworkReply::finished, this, [this, odpowiedz] { poNaglowku(odpowiedz); });
}

void Aktualizacja::przerwijPobieranie(const QString& powod) {
    anuluj();
    emit bladPobierania(powod);
}

void Aktualizacja::poNaglowku(QNetworkReply* odpowiedz) {
    const bool ok = udana(odpowiedz);
    const QVariant dlugosc = odpowiedz->header(QNetworkRequest::ContentLengthHeader);
    porzucOdpowiedz();
    if (!ok) {
        przerwijPobieranie(BLAD_POLACZENIA);
        return;
    }
    m_zapowiedziane = dlugosc.isValid() ? dlugosc.toLongLong() : 0;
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
    if (!m_czesc.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        przerwijPobieranie(BLAD_ZAPISU);
        return;
    }
    m_odebrane = 0;
    emit postep(0, m_zapowiedziane);
    QNetworkReply* dane = wyslij(zadaniePobrania(INSTALATOR));
    connect(dane, &QNetworkReply::readyRead, this, [this, dane] { poDanychInstalatora(dane); });
    connect(dane, &QNetworkReply::finished, this, [this, dane] { poInstalatorze(dane); });
}

void Aktualizacja::poDanychInstalatora(QNetworkReply* odpowiedz) {
    if (status(odpowiedz) != 200) {
        przerwijPobieranie(BLAD_POLACZENIA);
        return;
    }
    const QByteArray kawalek = odpowiedz->readAll();
    // Serwer, który wysyła więcej, niż zapowiedział, nie wyjdzie poza sprawdzony rozmiar.
    if (m_odebrane + kawalek.size() > m_zapowiedziane) {
        przerwijPobieranie(ROZNA_DLUGOSC);
        return;
    }
    if (m_czesc.write(kawalek) != kawalek.size()) {
        przerwijPobieranie(BLAD_ZAPISU);
        return;
    }
    m_odebrane += kawalek.size();
    emit postep(m_odebrane, m_zapowiedziane);
}

void Aktualizacja::poInstalatorze(QNetworkReply* odpowiedz) {
    if (odpowiedz->bytesAvailable() > 0) {
        poDanychInstalatora(odpowiedz);
        if (m_odpowiedz != odpowiedz) {
            return; // reszta danych przerwała pobieranie
        }
    }
    const bool ok = udana(odpowiedz);
    porzucOdpowiedz();
    if (!ok) {
        przerwijPobieranie(BLAD_POLACZENIA);
        return;
    }
    if (m_odebrane != m_zapowiedziane) {
        przerwijPobieranie(ROZNA_DLUGOSC);
        return;
    }
    if (!m_czesc.flush()) {
        przerwijPobieranie(BLAD_ZAPISU);
        return;
    }
    m_czesc.close();
    m_bufor.clear();
    QNetworkReply* podpis = wyslij(zadaniePobrania(PODPIS));
    connect(podpis, &QNetworkReply::readyRead, this, [this, podpis] {
        if (status(podpis) == 200) {
            m_bufor += podpis->readAll();
        }
        if (m_bufor.size() > NAJWIEKSZY_PODPIS) {
            przerwijPobieranie(QStringLiteral("Podpis instalatora ma zły format. Pobrany plik usunięto."));
        }
    });
    connect(podpis, &QNetworkReply::finished, this, [this, podpis] { poPodpisie(podpis); });
}

void Aktualizacja::poPodpisie(QNetworkReply* odpowiedz) {
    const int kod = status(odpowiedz);
    const bool ok = udana(odpowiedz);
    if (ok) {
        m_bufor += odpowiedz->readAll();
    }
    porzucOdpowiedz();
    if (kod == 404 || kod == 410) {
        przerwijPobieranie(QStringLiteral("Brak podpisu instalatora na serwerze. Pobrany plik usunięto."));
        return;
    }
    if (!ok) {
        przerwijPobieranie(BLAD_POLACZENIA);
        return;
    }
    if (const std::optional<QString> powod = Podpis::sprawdz(sciezkaCzesci(), m_bufor, m_konfiguracja.klucz)) {
        przerwijPobieranie(*powod + QStringLiteral(" Pobrany plik usunięto."));
        return;
    }
    QFile::remove(sciezkaInstalatora());
    if (!QFile::rename(sciezkaCzesci(), sciezkaInstalatora())) {
        przerwijPobieranie(BLAD_ZAPISU);
        return;
    }
    emit pobrano(sciezkaInstalatora());
}
