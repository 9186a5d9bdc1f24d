/*
 * Drives one desktop notification over D-Bus as a small state machine. pokaz sends at once or,
 * while a call is pending, keeps only the newest content in m_nastepna. The first send asks
 * GetCapabilities to learn whether the body must be HTML-escaped. After that, Notify carries the
 * previous id so the service replaces the old bubble. Each reply handler clears m_wToku, then
 * either performs a withdrawal requested in the meantime or sends the queued content. Bus signals
 * are matched against the current id to emit akcjaWybrana or odrzucone.
 */
#include "gui/PowiadomieniePulpitu.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDebug>
#include <utility>

namespace {

const QString USLUGA = QStringLiteral("org.freedesktop.Notifications");
const QString SCIEZKA = QStringLiteral("/org/freedesktop/Notifications");
const QString INTERFEJS = QStringLiteral("org.freedesktop.Notifications");
// This is the reason code in the NotificationClosed signal that means the user dismissed the
// bubble. Expiry and CloseNotification use other codes.
constexpr uint ZAMKNIETE_PRZEZ_UZYTKOWNIKA = 2;
// Usługa, która nie odpowiada, nie może trzymać następnych powiadomień dłużej.
constexpr int CZAS_ODPOWIEDZI_MS = 10000;

QDBusMessage wywolanie(const QString& metoda) {
    return QDBusMessage::createMethodCall(USLUGA, SCIEZKA, INTERFEJS, metoda);
}

} // namespace

PowiadomieniePulpitu::PowiadomieniePulpitu(QString nazwaProgramu, QString ikona, QVariantMap wskazowki,
                                           QDBusConnection szyna, QObject* rodzic)
    : QObject(rodzic), m_nazwaProgramu(std::move(nazwaProgramu)), m_ikona(std::move(ikona)),
      m_wskazowki(std::move(wskazowki)), m_szyna(std::move(szyna)) {
    // On a disconnected bus no signal subscriptions are made, so actions and dismissals are never
    // reported. Calls then come back as errors and reach the log once.
    if (m_szyna.isConnected()) {
        m_szyna.connect(USLUGA, SCIEZKA, INTERFEJS, QStringLiteral("ActionInvoked"), this,
                        SLOT(akcjaUslugi(uint, QString)));
        m_szyna.connect(USLUGA, SCIEZKA, INTERFEJS, QStringLiteral("NotificationClosed"), this,
                        SLOT(zamknieteUslugi(uint, uint)));
    }
}

void PowiadomieniePulpitu::pokaz(const Tresc& tresc) {
    // New content cancels any withdrawal that was requested while a call was pending.
    m_wycofajPoOdpowiedzi = false;
    if (m_wToku) {
        // Bez numeru poprzedniego nowe nie mogłoby go zastąpić: czeka na odpowiedź.
        m_nastepna = tresc;
        return;
    }
    wyslij(tresc);
}

void PowiadomieniePulpitu::wyslij(const Tresc& tresc) {
    // An empty m_znacznikiWTresci means the capabilities were never asked. The content waits in
    // m_nastepna and poMozliwosciach sends it.
    if (!m_znacznikiWTresci) {
        // Najpierw pytanie, czy usługa czyta znaczniki w treści: "&" albo "<" w opisie nie może zepsuć dymka.
        m_nastepna = tresc;
        m_wToku = true;
        czekaj(m_szyna.asyncCall(wywolanie(QStringLiteral("GetCapabilities")), CZAS_ODPOWIEDZI_MS),
               &PowiadomieniePulpitu::poMozliwosciach);
        return;
    }
    QDBusMessage notify = wywolanie(QStringLiteral("Notify"));
    // The arguments follow the Notify signature: app name, id to replace (0 makes a new bubble),
    // icon, summary, body, actions, hints and timeout. A timeout of -1 leaves expiry to the
    // service.
    notify << m_nazwaProgramu << m_id << m_ikona << tresc.tytul
           << (*m_znacznikiWTresci ? tresc.tekst.toHtmlEscaped() : tresc.tekst) << tresc.akcje << m_wskazowki
           << qint32(-1);
    m_wToku = true;
    // This is reset so that a dismissal of the new bubble counts as a rejection unless an action
    // is chosen for it.
    m_akcjaWybrana = false;
    czekaj(m_szyna.asyncCall(notify, CZAS_ODPOWIEDZI_MS), &PowiadomieniePulpitu::poOdpowiedzi);
}

void PowiadomieniePulpitu::czekaj(const QDBusPendingCall& wywolanie,
                                  void (PowiadomieniePulpitu::*dalej)(const QDBusPendingCall&)) {
    // The watcher is parented to this object and deleted after finished. The member pointer dalej
    // lets one helper route replies to poMozliwosciach, poOdpowiedzi or sprawdzBlad.
    auto* straz = new QDBusPendingCallWatcher(wywolanie, this);
    connect(straz, &QDBusPendingCallWatcher::finished, this, [this, dalej](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        (this->*dalej)(*w);
    });
}

void PowiadomieniePulpitu::poMozliwosciach(const QDBusPendingCall& odpowiedz) {
    m_wToku = false;
    const QDBusPendingReply<QStringList> mozliwosci = odpowiedz;
    // Bez odpowiedzi: zwykły tekst; o braku usługi powie dziennikowi samo powiadomienie.
    m_znacznikiWTresci = !mozliwosci.isError() && mozliwosci.value().contains(QStringLiteral("body-markup"));
    // A withdrawal asked for before the capabilities arrived drops the queued content, because no
    // Notify has been sent yet.
    if (std::exchange(m_wycofajPoOdpowiedzi, false)) {
        m_nastepna.reset(); // nic jeszcze nie pokazano
    } else if (m_nastepna) {
        const Tresc tresc = *std::exchange(m_nastepna, std::nullopt);
        wyslij(tresc);
    }
}

void PowiadomieniePulpitu::poOdpowiedzi(const QDBusPendingCall& odpowiedz) {
    m_wToku = false;
    // On error m_id keeps its old value, so the next Notify still tries to replace the previous
    // bubble.
    const QDBusPendingReply<uint> numer = odpowiedz;
    if (numer.isError()) {
        sprawdzBlad(odpowiedz);
    } else {
        m_id = numer.value();
    }
    if (m_wycofajPoOdpowiedzi) {
        m_wycofajPoOdpowiedzi = false;
        // The withdrawal waited for this reply so it can close the bubble by the id just received.
        wycofaj();
    } else if (m_nastepna) {
        const Tresc tresc = *std::exchange(m_nastepna, std::nullopt);
        wyslij(tresc);
    }
}

void PowiadomieniePulpitu::wycofaj() {
    // Queued content is dropped first, so a withdrawal always wins over a pokaz that is still
    // waiting.
    m_nastepna.reset();
    if (m_wToku) {
        m_wycofajPoOdpowiedzi = true;
        return;
    }
    // Either nothing is shown or a close signal already cleared the id, so no call is made.
    if (m_id == 0) {
        return;
    }
    QDBusMessage zamknij = wywolanie(QStringLiteral("CloseNotification"));
    zamknij << m_id;
    // The id is cleared before the reply arrives. A later NotificationClosed for this bubble then
    // no longer matches and emits nothing.
    m_id = 0;
    czekaj(m_szyna.asyncCall(zamknij, CZAS_ODPOWIEDZI_MS), &PowiadomieniePulpitu::sprawdzBlad);
}

void PowiadomieniePulpitu::sprawdzBlad(const QDBusPendingCall& odpowiedz) {
    // Successful replies are silent, and so is every error after the first.
    if (!odpowiedz.isError() || m_zgloszono) {
        return;
    }
    m_zgloszono = true;
    const QDBusError blad = odpowiedz.error();
    qWarning().noquote()
        << QStringLiteral("Powiadomienie pulpitu niedostępne: %1 (%2)").arg(blad.message(), blad.name());
}

void PowiadomieniePulpitu::akcjaUslugi(uint id, const QString& klucz) {
    // Signals for other programs' notifications or for an already replaced bubble are ignored. An
    // id of 0 never names a shown bubble.
    if (id == 0 || id != m_id) {
        return;
    }
    // Usługa zwykle zamyka dymek po akcji; to zamknięcie nie jest odrzuceniem.
    m_akcjaWybrana = true;
    emit akcjaWybrana(klucz);
}

void PowiadomieniePulpitu::zamknieteUslugi(uint id, uint powod) {
    if (id == 0 || id != m_id) {
        return;
    }
    m_id = 0;
    // Only reason 2 without an earlier action emits odrzucone. Expiry, or closing after an action,
    // emits nothing.
    if (powod == ZAMKNIETE_PRZEZ_UZYTKOWNIKA && !m_akcjaWybrana) {
        emit odrzucone();
    }
}
