#pragma once

#include "core/Transfer.h"

#include <QString>
#include <QUrl>
#include <functional>
#include <map>
#include <memory>

// Dane logowania do serwera; hasło tylko w pamięci (trwale trzyma je usługa haseł pulpitu).
struct KontoDav {
    QUrl adres;
    QString uzytkownik;
    QString haslo;
    QByteArray zaufanyOdcisk; // certyfikat, któremu człowiek zaufał dla tego serwera
};

// Odpowiedź serwera na jedno żądanie, już po przekierowaniach.
struct OdpowiedzDav {
    int status = 0;
    QUrl adres; // adres, który w końcu odpowiedział (po przekierowaniach)
    Transfer::Naglowki naglowki;
    QByteArray tresc;
    QByteArray odciskNiezaufanego;
    QString blad; // polski opis, gdy żądanie się nie udało (sieć, certyfikat, za duża odpowiedź, kod HTTP)

    bool udana() const { return blad.isEmpty(); }
    QByteArray naglowek(QByteArrayView nazwa) const { return Transfer::naglowek(naglowki, nazwa); }
};

// Żądania WebDAV (PROPFIND, REPORT, PUT, DELETE, MKCALENDAR) jednego konta, po kolei albo naraz, w wątku
// właściciela, bez czekania. Przekierowania idzie sam, z tym samym czasownikiem, tylko w obrębie tego
// samego schematu i hosta; odpowiedź większa niż 50 MB przerywa żądanie.
class KlientDav {
public:
    static constexpr qint64 NAJWIEKSZA_ODPOWIEDZ = 50LL * 1024 * 1024;
    static constexpr int NAJWIECEJ_PRZEKIEROWAN = 5;

    using Gotowe = std::function<void(const OdpowiedzDav&)>;

    KlientDav(Transfer::Siec& siec, KontoDav konto);
    ~KlientDav();
    KlientDav(const KlientDav&) = delete;
    KlientDav& operator=(const KlientDav&) = delete;

    const KontoDav& konto() const { return m_konto; }

    // Kody, które wołający obsługuje sam (np. 404, 412), nie są błędem odpowiedzi.
    void wyslij(Transfer::Metoda metoda, const QUrl& adres, QByteArray tresc, Transfer::Naglowki naglowki,
                Gotowe gotowe, QList<int> oczekiwaneKody = {});

    // Polski opis kodu HTTP odpowiedzi serwera kalendarza.
    static QString opisKodu(int status);

private:
    struct Bieg;
    void wyslij(Bieg* bieg);
    void poKoncu(Bieg* bieg, const Transfer::Koniec& koniec);
    // Ostatnie, co klient robi z biegiem: po `gotowe` klienta mogło już nie być.
    void zakoncz(Bieg* bieg);

    Transfer::Siec& m_siec;
    KontoDav m_konto;
    std::map<Bieg*, std::unique_ptr<Bieg>> m_biegi;
};
