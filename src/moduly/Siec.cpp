// Moduł "siec": transfery aktualizacji przez Qt Network, za interfejsem Transfer::Siec.
#include "update/Transfer.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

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
        z.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
        m_odpowiedz = m_zadanie.metoda == Metoda::Head ? siec.head(z) : siec.get(z);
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
        const Koniec koniec{.bladSieci = m_odpowiedz->error() != QNetworkReply::NoError,
                            .status = status(),
                            .dlugosc = dlugosc.isValid() ? dlugosc.toLongLong() : -1};
        if (m_zadanie.koniec) {
            m_zadanie.koniec(koniec);
        }
    }

    Zadanie m_zadanie;
    QNetworkReply* m_odpowiedz = nullptr;
    bool m_porzucony = false;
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
