#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>
#include <mutex>

// Zapisy dziennika Qt w czasie życia obiektu: rodzaj, kategoria, tekst i miejsce każdego komunikatu.
// Komunikaty idą też dalej, do poprzedniej obsługi (QtTest pokazuje je w wyniku testu).
class DziennikTestowy {
public:
    struct Zapis {
        QtMsgType rodzaj;
        QString kategoria;
        QString tekst;
        QString plik; // miejsce z kontekstu komunikatu
        int wiersz = 0;
    };

    DziennikTestowy() : m_wczesniejszy(biezacy()) {
        biezacy() = this;
        m_poprzedniaObsluga = qInstallMessageHandler(&zapisz);
    }
    ~DziennikTestowy() {
        qInstallMessageHandler(m_poprzedniaObsluga);
        biezacy() = m_wczesniejszy;
    }
    DziennikTestowy(const DziennikTestowy&) = delete;
    DziennikTestowy& operator=(const DziennikTestowy&) = delete;

    // Komunikaty danej kategorii i rodzaju (domyślnie ostrzeżenia).
    QList<Zapis> zapisy(const QString& kategoria, QtMsgType rodzaj = QtWarningMsg) const {
        std::lock_guard blokada(m_mutex);
        QList<Zapis> wynik;
        for (const Zapis& z : m_zapisy) {
            if (z.rodzaj == rodzaj && z.kategoria == kategoria) {
                wynik.append(z);
            }
        }
        return wynik;
    }

private:
    // Jedna obsługa na proces: wskaźnik na obiekt, który teraz zapisuje.
    static DziennikTestowy*& biezacy() {
        static DziennikTestowy* d = nullptr;
        return d;
    }
    static void zapisz(QtMsgType rodzaj, const QMessageLogContext& kontekst, const QString& tekst) {
        DziennikTestowy* d = biezacy();
        {
            std::lock_guard blokada(d->m_mutex);
            d->m_zapisy.append(
                {rodzaj, QString::fromUtf8(kontekst.category), tekst, QString::fromUtf8(kontekst.file), kontekst.line});
        }
        if (d->m_poprzedniaObsluga) {
            d->m_poprzedniaObsluga(rodzaj, kontekst, tekst);
        }
    }

    DziennikTestowy* m_wczesniejszy;
    QtMessageHandler m_poprzedniaObsluga = nullptr;
    mutable std::mutex m_mutex;
    QList<Zapis> m_zapisy;
};
