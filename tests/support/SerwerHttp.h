#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

// Mały serwer HTTP/1.0 na 127.0.0.1 dla testów aktualizacji: GET i HEAD, każda ścieżka z ustaloną
// odpowiedzią. Umie też źle się zachowywać: zwlekać, podawać długość inną niż wysyła,
// wysyłać po kawałku i zostawiać połączenie otwarte.
class SerwerHttp {
public:
    struct Odpowiedz {
        int status = 200;
        QByteArray tresc;
        qint64 dlugosc = -1;      // zapowiadany Content-Length; -1: prawdziwa długość treści
        qint64 dlugoscHead = -1;  // Content-Length w odpowiedzi na HEAD; -1: jak wyżej
        bool bezDlugosci = false; // bez Content-Length (HEAD podaje go wtedy tylko z dlugoscHead)
        int opoznienieMs = 0;     // przed pierwszym bajtem odpowiedzi
        int kawalki = 1;          // treść wysyłana w tylu częściach…
        int przerwaMs = 0;        // …z taką przerwą między nimi
        bool zostawOtwarte = false;
        QByteArray dokad; // nagłówek Location: przekierowanie (ze statusem 3xx)
    };
    struct Zadanie {
        QByteArray metoda;
        QByteArray sciezka;
        QByteArray agent; // User-Agent
    };

    // Na innym adresie pętli (np. ::1) serwer udaje komputer, do którego programowi nie wolno iść.
    explicit SerwerHttp(const QHostAddress& adres = QHostAddress::LocalHost) {
        m_serwer.listen(adres);
        QObject::connect(&m_serwer, &QTcpServer::newConnection, &m_serwer, [this] {
            while (QTcpSocket* gniazdo = m_serwer.nextPendingConnection()) {
                QObject::connect(gniazdo, &QTcpSocket::readyRead, gniazdo, [this, gniazdo] { czytaj(gniazdo); });
            }
        });
    }

    bool slucha() const { return m_serwer.isListening(); }
    // Adres bazowy, bez ukośnika na końcu.
    QString adres() const {
        const QHostAddress host = m_serwer.serverAddress();
        return QStringLiteral("http://%1:%2")
            .arg(host.protocol() == QAbstractSocket::IPv6Protocol ? u'[' + host.toString() + u']' : host.toString())
            .arg(m_serwer.serverPort());
    }
    quint16 port() const { return m_serwer.serverPort(); }
    void ustaw(const QByteArray& sciezka, const Odpowiedz& odpowiedz) { m_trasy.insert(sciezka, odpowiedz); }
    void ustaw(const QByteArray& sciezka, const QByteArray& tresc) { ustaw(sciezka, Odpowiedz{.tresc = tresc}); }
    // Serwer przestaje przyjmować połączenia: port jest zamknięty jak przy braku sieci.
    void zatrzymaj() { m_serwer.close(); }
    const QList<Zadanie>& zadania() const { return m_zadania; }

private:
    void czytaj(QTcpSocket* gniazdo) {
        QByteArray& bufor = m_bufory[gniazdo];
        bufor += gniazdo->readAll();
        const qsizetype koniec = bufor.indexOf("\r\n\r\n");
        if (koniec < 0) {
            return;
        }
        const QList<QByteArray> linie = bufor.left(koniec).split('\n');
        m_bufory.remove(gniazdo);
        QObject::disconnect(gniazdo, &QTcpSocket::readyRead, nullptr, nullptr);
        const QList<QByteArray> pierwsza = linie.value(0).trimmed().split(' ');
        Zadanie zadanie{pierwsza.value(0), pierwsza.value(1), {}};
        for (const QByteArray& linia : linie) {
            if (linia.toLower().startsWith("user-agent:")) {
                zadanie.agent = linia.mid(11).trimmed();
            }
        }
        m_zadania.append(zadanie);
        const Odpowiedz odpowiedz =
            m_trasy.value(zadanie.sciezka, Odpowiedz{.status = 404, .tresc = "Nie ma takiego pliku"});
        const bool head = zadanie.metoda == "HEAD";
        QTimer::singleShot(odpowiedz.opoznienieMs, gniazdo,
                           [gniazdo, odpowiedz, head] { wyslij(gniazdo, odpowiedz, head); });
    }

    static void wyslij(QTcpSocket* gniazdo, const Odpowiedz& o, bool head) {
        qint64 dlugosc = o.dlugosc >= 0 ? o.dlugosc : o.tresc.size();
        if (head && o.dlugoscHead >= 0) {
            dlugosc = o.dlugoscHead;
        }
        QByteArray naglowek = "HTTP/1.0 " + QByteArray::number(o.status) + (o.status == 200 ? " OK" : " Blad") + "\r\n";
        naglowek += "Content-Type: application/octet-stream\r\n";
        if (!o.dokad.isEmpty()) {
            naglowek += "Location: " + o.dokad + "\r\n";
        }
        if (!o.bezDlugosci || (head && o.dlugoscHead >= 0)) {
            naglowek += "Content-Length: " + QByteArray::number(dlugosc) + "\r\n";
        }
        naglowek += "\r\n";
        gniazdo->write(naglowek);
        if (head) {
            zakoncz(gniazdo, o);
            return;
        }
        const int kawalki = std::max(1, o.kawalki);
        const qsizetype rozmiar = (o.tresc.size() + kawalki - 1) / kawalki;
        for (int i = 0; i < kawalki; ++i) {
            const QByteArray kawalek = o.tresc.mid(i * rozmiar, rozmiar);
            QTimer::singleShot(i * o.przerwaMs, gniazdo, [gniazdo, kawalek, o, ostatni = i == kawalki - 1] {
                gniazdo->write(kawalek);
                if (ostatni) {
                    zakoncz(gniazdo, o);
                }
            });
        }
    }

    static void zakoncz(QTcpSocket* gniazdo, const Odpowiedz& o) {
        if (!o.zostawOtwarte) {
            // Czeka, aż wyjdą wszystkie bajty, i dopiero zamyka.
            gniazdo->disconnectFromHost();
        }
    }

    QTcpServer m_serwer;
    QHash<QByteArray, Odpowiedz> m_trasy;
    QHash<QTcpSocket*, QByteArray> m_bufory;
    QList<Zadanie> m_zadania;
};
