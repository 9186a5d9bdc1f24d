#pragma once

#include <QAbstractItemView>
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

// Akcja dostępna kontrolki (np. QAccessibleActionInterface::pressAction()) wywołana tak, jak robi to
// czytnik ekranu; false, gdy kontrolka jej nie ma. Naciśnięcie przycisku dochodzi z opóźnieniem (QTRY_…).
inline bool wykonajAkcje(QWidget* k, const QString& akcja) {
    QAccessibleInterface* dostepna = k ? QAccessible::queryAccessibleInterface(k) : nullptr;
    QAccessibleActionInterface* akcje = dostepna ? dostepna->actionInterface() : nullptr;
    if (akcje == nullptr || !akcje->actionNames().contains(akcja)) {
        return false;
    }
    akcje->doAction(akcja);
    return true;
}

// Tekst, który czytnik ekranu dostaje od kontrolki (nazwa, opis, wartość).
inline QString tekstDostepny(QWidget* k, QAccessible::Text rodzaj = QAccessible::Name) {
    QAccessibleInterface* dostepna = k ? QAccessible::queryAccessibleInterface(k) : nullptr;
    return dostepna ? dostepna->text(rodzaj) : QString();
}

// Wiersz widoku zaznaczony i użyty tak, jak robi to osoba: klawisz na nim, a bez klawisza (0)
// podwójne kliknięcie w jego pierwszą widoczną komórkę.
inline void klawiszNaWierszu(QAbstractItemView* widok, int wiersz, int klawisz) {
    int kolumna = 0;
    while (kolumna + 1 < widok->model()->columnCount() &&
           widok->visualRect(widok->model()->index(wiersz, kolumna)).isEmpty()) {
        ++kolumna;
    }
    const QModelIndex indeks = widok->model()->index(wiersz, kolumna);
    widok->setFocus();
    widok->setCurrentIndex(indeks);
    if (klawisz == 0) {
        // Jak z prawdziwej myszy: klik, a po nim drugie naciśnięcie jako podwójne (samo mouseDClick
        // nie niesie naciśnięcia, którego widok potrzebuje).
        const QPoint srodek = widok->visualRect(indeks).center();
        QTest::mouseClick(widok->viewport(), Qt::LeftButton, {}, srodek);
        QTest::mouseDClick(widok->viewport(), Qt::LeftButton, {}, srodek);
        QTest::mouseRelease(widok->viewport(), Qt::LeftButton, {}, srodek);
    } else {
        QTest::keyClick(widok, Qt::Key(klawisz));
    }
}
