#pragma once

#include "update/Podpis.h"
#include "core/Transfer.h"
#include "update/Wersja.h"

#include <QFile>
#include <QObject>
#include <QString>
#include <QUrl>
#include <memory>

struct Sciezki;

// Skąd i dokąd: adresy i klucz wydawcy z ustawień budowania, folder danych użytkownika
// i folder programu z modułami sieci i podpisu.
struct KonfiguracjaAktualizacji {
    QString adres;            // AdresAktualizacji: schemat i host, bez ukośnika na końcu
    QString strona;           // AdresStrony
    QString klucz;            // klucz publiczny Ed25519 wydawcy, szesnastkowo
    QString folder;           // PathAppData
    int limitCzasuMs = 30000; // tyle ciszy w transferze i koniec
    QString folderProgramu{}; // _PATH; moduły "siec" i "podpis" w jego podfolderze "moduly"

    static KonfiguracjaAktualizacji zBudowy(const Sciezki& sciezki);
};

// Sprawdzanie wersji na serwerze i pobieranie instalatora z podpisem. Wszystko asynchronicznie,
// w wątku okien; w danej chwili biegnie co najwyżej jeden transfer. Moduły sieci i podpisu ładują się
// przy pierwszym sprawdzeniu albo pobraniu; bez nich kończy się to jak błąd połączenia.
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
    bool trwa() const { return m_transfer != nullptr; }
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
    QString plikModulu(const char* nazwa) const;
    // Ładuje brakujące moduły (raz na obiekt). Pusty tekst, gdy są; inaczej krótki powód dla okna.
    QString zaladujModuly(bool zPodpisem);
    void wyslij(Transfer::Zadanie zadanie);
    Transfer::Zadanie zadaniePobrania(const QString& nazwa, Transfer::Metoda metoda = Transfer::Metoda::Get) const;
    // Przerywa bieżący transfer (jeśli jest) bez dalszych wywołań zwrotnych.
    void porzucTransfer();
    void przerwijPobieranie(const QString& powod);

    void zakonczSprawdzanie(const Transfer::Koniec& koniec);
    void poNaglowku(const Transfer::Koniec& koniec);
    void poDanychInstalatora(int status, QByteArrayView kawalek);
    void poInstalatorze(const Transfer::Koniec& koniec);
    void poPodpisie(const Transfer::Koniec& koniec);

    KonfiguracjaAktualizacji m_konfiguracja;
    std::unique_ptr<Transfer::Siec> m_siec;
    Podpis::Sprawdzenie m_sprawdzeniePodpisu = nullptr;
    std::unique_ptr<Transfer::Bieg> m_transfer; // jedyne gniazdo transferu (IdHTTP1); usuwane przed m_siec
    QByteArray m_bufor;
    QFile m_czesc;
    qint64 m_zapowiedziane = 0;
    qint64 m_odebrane = 0;
};
