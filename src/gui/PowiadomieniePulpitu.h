#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class QDBusPendingCall;

// Jedno powiadomienie pulpitu programu (usługa org.freedesktop.Notifications na szynie sesji).
// Nowe zastępuje poprzednie, więc dymki się nie mnożą. Wszystkie wywołania są asynchroniczne:
// brak usługi, powolna albo odmawiająca usługa niczego nie blokuje, a powód trafia do dziennika raz.
class PowiadomieniePulpitu : public QObject {
    Q_OBJECT
public:
    struct Tresc {
        QString tytul;
        QString tekst;
        QStringList akcje; // pary: klucz akcji, podpis przycisku
    };

    // ikona: nazwa z motywu albo adres file://; wskazowki: kategoria, pilność, plik .desktop.
    PowiadomieniePulpitu(QString nazwaProgramu, QString ikona, QVariantMap wskazowki,
                         QDBusConnection szyna = QDBusConnection::sessionBus(), QObject* rodzic = nullptr);

    void pokaz(const Tresc& tresc);
    // Usuwa bieżące powiadomienie z pulpitu (albo to, które jeszcze czeka na numer od usługi).
    void wycofaj();

signals:
    void akcjaWybrana(const QString& klucz);
    // Użytkownik sam zamknął powiadomienie (nie po wybraniu akcji, nie po wygaśnięciu).
    void odrzucone();

private slots:
    // QtDBus przyjmuje odbiorcę sygnału szyny wyłącznie jako nazwę slotu.
    void akcjaUslugi(uint id, const QString& klucz);
    void zamknieteUslugi(uint id, uint powod);

private:
    void wyslij(const Tresc& tresc);
    void poMozliwosciach(const QDBusPendingCall& odpowiedz);
    void poOdpowiedzi(const QDBusPendingCall& odpowiedz);
    void czekaj(const QDBusPendingCall& wywolanie, void (PowiadomieniePulpitu::*dalej)(const QDBusPendingCall&));
    void sprawdzBlad(const QDBusPendingCall& odpowiedz);

    QString m_nazwaProgramu;
    QString m_ikona;
    QVariantMap m_wskazowki;
    QDBusConnection m_szyna;
    uint m_id = 0;        // numer od usługi; 0: nic nie jest pokazane
    bool m_wToku = false; // Notify czeka na odpowiedź, numer jeszcze nieznany
    bool m_akcjaWybrana = false;
    bool m_wycofajPoOdpowiedzi = false;
    bool m_zgloszono = false; // powód niepowodzenia idzie do dziennika raz na bieg programu
    std::optional<Tresc> m_nastepna;
    std::optional<bool> m_znacznikiWTresci; // usługa czyta znaczniki w treści ("body-markup"); brak: nie pytano
};
