#pragma once

#include <QAccessible>
#include <QLabel>
#include <QTest>
#include <QWidget>

// Kontrolki okna znajdowane tak, jak znajduje je czytnik ekranu: po nazwie dostępnej.
// Test nie sięga do pól okna, więc zmiana układu okna nie psuje testów zachowania.

// Wszystkie widoczne i ukryte kontrolki typu T z daną nazwą dostępną.
template <class T> QList<T*> kontrolkiONazwie(const QWidget* okno, const QString& nazwa) {
    QList<T*> wynik;
    for (T* k : okno->findChildren<T*>()) {
        if (k->accessibleName() == nazwa) {
            wynik.append(k);
        }
    }
    return wynik;
}

// Jedyna kontrolka typu T z daną nazwą dostępną; brak albo kilka to błąd testu (nullptr).
template <class T = QWidget> T* kontrolka(const QWidget* okno, const QString& nazwa) {
    const QList<T*> znalezione = kontrolkiONazwie<T>(okno, nazwa);
    if (znalezione.size() != 1) {
        qWarning("Kontrolka \"%s\": znaleziono %lld", qPrintable(nazwa), static_cast<long long>(znalezione.size()));
        return nullptr;
    }
    return znalezione.first();
}

// Podpis kontrolki: etykieta, której skrót klawiszowy prowadzi do niej (czytnik ekranu czyta ją razem z polem).
inline QLabel* podpisKontrolki(const QWidget* okno, const QWidget* pole) {
    if (pole == nullptr) {
        return nullptr;
    }
    for (QLabel* etykieta : okno->findChildren<QLabel*>()) {
        if (etykieta->buddy() == pole) {
            return etykieta;
        }
    }
    return nullptr;
}
