#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>
#include <sys/types.h>

class QSocketNotifier;

// Zwykłe gniazdo uniksowe na QSocketNotifier, bez Qt Network: start programu nie ładuje tej biblioteki.
// Przyjmuje wiersze tekstu zakończone '\n'. Wszystko nieblokujące, więc klient, który nic nie wysyła
// albo nie kończy wiersza, nie zatrzyma programu, a po kilku sekundach traci połączenie.
class SerwerLokalny : public QObject {
    Q_OBJECT
public:
    // Odpowiedź na wiersz (już bez białych znaków na brzegach): jeśli jest, serwer ją wysyła
    // i zamyka połączenie.
    using Obsluga = std::function<std::optional<QByteArray>(const QByteArray& wiersz)>;

    explicit SerwerLokalny(Obsluga obsluga, QObject* rodzic = nullptr);
    ~SerwerLokalny() override;

    // Gniazdo tylko dla właściciela (0600). Zajęta ścieżka to błąd: stary plik usuwa wołający,
    // bo tylko on wie, czy wolno. Ścieżka za długa na adres gniazda to błąd, nie obcięcie.
    bool sluchaj(const QString& sciezka);

private:
    void przyjmij();

    Obsluga m_obsluga;
    QByteArray m_sciezka;
    int m_gniazdo = -1;
    // Plik gniazda tej kopii: usuwany przy końcu tylko, jeśli nikt go nie podmienił.
    dev_t m_urzadzenie = 0;
    ino_t m_wezel = 0;
    QSocketNotifier* m_nasluch = nullptr;
};

// Klient: łączy się i wysyła dane, wszystko razem najwyżej przez limit czasu.
bool wyslijDoGniazda(const QString& sciezka, const QByteArray& dane, std::chrono::milliseconds limit);
// Klient pytający: wysyła dane i czyta odpowiedź aż do zamknięcia połączenia przez serwer; pusta, gdy serwer
// zamknął bez odpowiedzi; brak, gdy nikt nie słucha albo minął limit.
std::optional<QByteArray> zapytajGniazdo(const QString& sciezka, const QByteArray& dane,
                                         std::chrono::milliseconds limit);
