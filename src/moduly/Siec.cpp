// Moduł "siec": transfery aktualizacji przez Qt Network, za interfejsem Transfer::Siec.
#include "core/Transfer.h"

#include <QCryptographicHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslError>

namespace Transfer {

namespace {

// Jedno żądanie z odpowiedzią. Usuwany zawsze przez deleteLater: wywołanie zwrotne może porzucić
// transfer, a jego własne dane (wywołania z żądania) muszą przeżyć do końca tego wywołania.
class Przebieg final : public QObject {
public:
    Przebieg(QNetworkAccessManager& siec, Zadanie zadanie) : QObject(&siec), m_zadanie(std::move(zadanie)) {
        QNetworkRequest z(m_zadanie.adres);
        for (const auto& [nazwa, wartosc] : std::as_const(m_zadanie.naglowki)) {
            z.setRawHeader(nazwa, wartosc);
        }
        z.setTransferTimeout(m_zadanie.limitCiszyMs);
        z.setAttribute(QNetworkRequest::RedirectPolicyAttribute, m_zadanie.przekierowaniaRecznie
                                                                     ? QNetworkRequest::ManualRedirectPolicy
                                                                     : QNetworkRequest::UserVerifiedRedirectPolicy);
        // HEAD i GET zwykłą drogą: odpowiedź na własny czasownik HEAD Qt czytałby jak taką, która ma treść.
        m_odpowiedz = m_zadanie.metoda == Metoda::Head  ? siec.head(z)
                      : m_zadanie.metoda == Metoda::Get ? siec.get(z)
                                                        : siec.sendCustomRequest(z, czasownik(m_zadanie.metoda),
                                                                                 m_zadanie.tresc);
        connect(m_odpowiedz, &QNetworkReply::sslErrors, this, [this](const QList<QSslError>& bledy) {
            // Zaufanie człowieka dotyczy jednego certyfikatu, nie całego serwera ani innych błędów.
            const QByteArray odcisk = odciskSerwera();
            if (!m_zadanie.zaufanyOdcisk.isEmpty() && odcisk == m_zadanie.zaufanyOdcisk) {
                m_odpowiedz->ignoreSslErrors(bledy);
            } else {
                m_odciskNiezaufanego = odcisk;
            }
        });
        connect(m_odpowiedz, &QNetworkReply::redirected, this, [this](const QUrl& cel) {
            if (m_zadanie.przekierowanie && m_zadanie.przekierowanie(cel)) {
                emit m_odpowiedz->redirectAllowed();
            } else {
                m_odpowiedz->abort();
            }
        });
        connect(m_odpowiedz, &QNetworkReply::readyRead, this, [this] { oddajDane(); });
        connect(m_odpowiedz, &QNetworkReply::finished, this, [this] { zakoncz(); });
    }

    void porzuc() {
        m_porzucony = true;
        // Najpierw odłączyć: abort() sam zgłasza koniec, a po porzuceniu nie ma już żadnych wywołań.
        disconnect(m_odpowiedz, nullptr, this, nullptr);
        m_odpowiedz->abort();
        m_odpowiedz->deleteLater();
        deleteLater();
    }

private:
    static QByteArray czasownik(Metoda metoda) {
        switch (metoda) {
        case Metoda::Get:
        case Metoda::Head: break;
        case Metoda::Put: return "PUT";
        case Metoda::Delete: return "DELETE";
        case Metoda::Propfind: return "PROPFIND";
        case Metoda::Report: return "REPORT";
        case Metoda::Mkcalendar: return "MKCALENDAR";
        }
        return "GET";
    }

    QByteArray odciskSerwera() const {
        const QList<QSslCertificate> lancuch = m_odpowiedz->sslConfiguration().peerCertificateChain();
        return lancuch.isEmpty() ? QByteArray() : lancuch.first().digest(QCryptographicHash::Sha256).toHex();
    }

    int status() const { return m_odpowiedz->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); }

    void oddajDane() {
        const QByteArray kawalek = m_odpowiedz->readAll();
        if (!kawalek.isEmpty() && m_zadanie.dane) {
            m_zadanie.dane(status(), kawalek);
        }
    }

    void zakoncz() {
        // Po przekroczeniu limitu ciszy odpowiedź jest już zamknięta i nie ma czego czytać.
        if (m_odpowiedz->isOpen() && m_odpowiedz->bytesAvailable() > 0) {
            oddajDane();
            if (m_porzucony) {
                return; // reszta danych przerwała transfer
            }
        }
        const QVariant dlugosc = m_odpowiedz->header(QNetworkRequest::ContentLengthHeader);
        Naglowki naglowki;
        for (const auto& para : m_odpowiedz->rawHeaderPairs()) {
            naglowki.append(para);
        }
        const Koniec koniec{.bladSieci = m_odpowiedz->error() != QNetworkReply::NoError,
                            .status = status(),
                            .dlugosc = dlugosc.isValid() ? dlugosc.toLongLong() : -1,
                            .naglowki = std::move(naglowki),
                            .odciskNiezaufanego = m_odciskNiezaufanego};
        if (m_zadanie.koniec) {
            m_zadanie.koniec(koniec);
        }
    }

    Zadanie m_zadanie;
    QNetworkReply* m_odpowiedz = nullptr;
    bool m_porzucony = false;
    QByteArray m_odciskNiezaufanego;
};

class BiegQt final : public Bieg {
public:
    explicit BiegQt(Przebieg* przebieg) : m_przebieg(przebieg) {}
    ~BiegQt() override { m_przebieg->porzuc(); }
    BiegQt(const BiegQt&) = delete;
    BiegQt& operator=(const BiegQt&) = delete;

private:
    Przebieg* m_przebieg;
};

class SiecQt final : public Siec {
public:
    std::unique_ptr<Bieg> wyslij(Zadanie zadanie) override {
        return std::make_unique<BiegQt>(new Przebieg(m_siec, std::move(zadanie)));
    }

private:
    // Przebiegi są jego dziećmi: te, których pętla zdarzeń nie zdążyła usunąć, znikają razem z nim.
    QNetworkAccessManager m_siec;
};

} // namespace
} // namespace Transfer

extern "C" Q_DECL_EXPORT Transfer::Siec* notulnik_nowa_siec() {
    return new Transfer::SiecQt;
}
