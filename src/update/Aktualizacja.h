#pragma once

#include "update/Wersja.h"

#include <QFile>
#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

// Skąd i dokąd: adresy i klucz wydawcy z ustawień budowania, folder danych użytkownika.
struct KonfiguracjaAktualizacji {
    QString adres;            // AdresAktualizacji: schemat i host, bez ukośnika na końcu
    QString strona;           // AdresStrony
    QString klucz;            // klucz publiczny Ed25519 wydawcy, szesnastkowo
    QString folder;           // PathAppData
    int limitCzasuMs = 30000; // tyle ciszy w transferze i koniec

    static KonfiguracjaAktualizacji zBudowy(const QString& folderDanych);
};

// Sprawdzanie wersji na serwerze i pobieranie instalatora z podpisem. Wszystko asynchronicznie,
// w wątku okien; w danej chwili biegnie co najwyżej jeden transfer.
class Aktualizacja : public QObject {
    Q_OBJECT
public:
    static const QString PLIK_WERSJI;     // "wersja.txt", na serwerze i w folderze danych
    static const QString INSTALATOR;      // "Setup_Notulnik.deb"
    static const QString PODPIS;          // "Setup_Notulnik.deb.sig"
    static const QString CZESC;           // końcówka pliku, który jeszcze się pobiera
    static const QString BLAD_POLACZENIA; // wspólny tekst błędów sieci przy pobieraniu
    static constexpr qint64 NAJWIEKSZY_INSTALATOR = 200LL * 1024 * 1024;
    static constexpr qint64 NAJWIEKSZY_PODPIS = 4096;
    static constexpr qint64 NAJWIEKSZY_PLIK_WERSJI = 64 * 1024;

    // Czy ten program łączy się wyłącznie przez https (wydanie).
    static bool tylkoHttps();
    // https zawsze; http tylko do tego komputera i tylko poza wydaniem.
    static bool adresDozwolony(const QUrl& adres);

    explicit Aktualizacja(KonfiguracjaAktualizacji konfiguracja, QObject* rodzic = nullptr);
    ~Aktualizacja() override;

    const KonfiguracjaAktualizacji& konfiguracja() const { return m_konfiguracja; }
    // Bez adresu (albo z adresem, którego ten program nie używa) nie ma czego sprawdzać.
    bool dostepna() const;
    bool trwa() const { return m_odpowiedz != nullptr; }
    QString sciezkaInstalatora() const;
    QString sciezkaCzesci() const;

    void sprawdz();
    void pobierz();
    // Przerywa transfer bez żadnego sygnału; niepełny instalator znika z dysku.
    void anuluj();

signals:
    void sprawdzono(const WynikWersji& wynik);
    void bladSprawdzania();
    void postep(qint64 odebrane, qint64 calosc);
    // Instalator kompletny, podpis sprawdzony, plik pod docelową nazwą.
    void pobrano(const QString& sciezka);
    void bladPobierania(const QString& powod);

private:
    QUrl adresPliku(const QString& nazwa) const;
    QNetworkReply* wyslij(const QNetworkRequest& zadanie, bool head = false);
    QNetworkRequest zadaniePobrania(const QString& nazwa) const;
    // Odłącza i przerywa bieżącą odpowiedź (jeśli jest) i zwalnia ją później.
    void porzucOdpowiedz();
    void przerwijPobieranie(const QString& powod);

    void zakonczSprawdzanie(QNetworkReply* odpowiedz);
    void poNaglowku(QNetworkReply* odpowiedz);
    void poDanychInstalatora(QNetworkReply* odpowiedz);
    void poInstalatorze(QNetworkReply* odpowiedz);
    void poPodpisie(QNetworkReply* odpowiedz);

    KonfiguracjaAktualizacji m_konfiguracja;
    QNetworkAccessManager* m_siec;
    QNetworkReply* m_odpowiedz = nullptr; // jedyne gniazdo transferu (IdHTTP1)
    QByteArray m_bufor;
    QFile m_czesc;
    qint64 m_zapowiedziane = 0;
    qint64 m_odebrane = 0;
};
