#pragma once

#include "calendar/ZapytaniaKalendarza.h"
#include "gui/KolorBGR.h"

#include <QDate>
#include <QList>
#include <QTableWidget>

class Zegar;

// Siatka miesiąca 7 × 7: wiersz 0 to nagłówek "Pn" … "N", wiersze 1–6 to tygodnie od poniedziałku.
// Każdy dzień dostaje do czterech pionowych pasków w kolorach swoich znaczników, wybrany dzień
// ramkę czarną, a dzisiejszy czerwoną. O bazie nic nie wie: użytkownik siatki rozkłada miesiąc
// (rozloz), dopisuje znaczniki (dodajZnacznik) i odświeża widok.
class SiatkaMiesiaca : public QTableWidget {
    Q_OBJECT
    Q_PROPERTY(int korektaSzerokosci READ korektaSzerokosci WRITE ustawKorekteSzerokosci)
    Q_PROPERTY(int korektaWysokosci READ korektaWysokosci WRITE ustawKorekteWysokosci)
    Q_PROPERTY(KolorBGR kolorSiatki READ kolorSiatki WRITE ustawKolorSiatki)
    Q_PROPERTY(bool pogrubionyNaglowek READ pogrubionyNaglowek WRITE ustawPogrubionyNaglowek)
    Q_PROPERTY(KolorBGR kolorNaglowka READ kolorNaglowka WRITE ustawKolorNaglowka)
    Q_PROPERTY(KolorBGR kolorTla READ kolorTla WRITE ustawKolorTla)
    Q_PROPERTY(bool ramkaZaznaczenia READ ramkaZaznaczenia WRITE ustawRamkeZaznaczenia)
    Q_PROPERTY(bool ramkaDzisiaj READ ramkaDzisiaj WRITE ustawRamkeDzisiaj)

public:
    static constexpr int KOLUMNY = 7;
    static constexpr int WIERSZE = 7;

    // Zegar jest jedynym źródłem "dziś": od niego zależy pierwszy miesiąc i ramka dnia dzisiejszego.
    explicit SiatkaMiesiaca(const Zegar& zegar, QWidget* rodzic = nullptr);

    // Znaczniki (tekst komórki, nigdy "05", i kolor paska) w kolejności dodania; powtórzenia dozwolone.
    const QList<ZnacznikDnia>& znaczniki() const { return m_znaczniki; }
    // Tekst dnia obramowanego na czerwono niezależnie od daty; pusty: żaden.
    const QString& tekstDzisiaj() const { return m_tekstDzisiaj; }
    // Rok i miesiąc (1–12) ostatnio rozłożone przez rozloz.
    int rok() const { return m_rok; }
    int miesiac() const { return m_miesiac; }

    // Rozkłada miesiąc od właściwego dnia tygodnia; nagłówek, znaczniki i zaznaczenie zostają.
    void rozloz(int miesiac, int rok);
    // Oba bez odświeżenia: właściciel zwykle czyści, dopisuje wiele znaczników i odświeża raz.
    void dodajZnacznik(const QString& dzien, KolorBGR kolor);
    void kasujZnaczniki();
    void obramujJakoDzisiaj(const QString& dzien);
    void kasujObramowanieDzisiaj();
    // Kolumny i wiersze z szerokości, wysokość z rozmiaru komórki.
    void dopasujRozmiary();

    // Tekst komórki: numer dnia, nazwa z nagłówka albo pusty.
    QString komorka(int kolumna, int wiersz) const;
    // Data komórki w rozłożonym miesiącu; pusta komórka i nagłówek dają nieprawidłową datę.
    QDate dataKomorki(int kolumna, int wiersz) const;
    // Wysokość, jaką siatka sama sobie ustawia przy danej szerokości.
    int wysokoscDla(int szerokosc) const;
    QDate dzis() const;

    int korektaSzerokosci() const { return m_korektaSzerokosci; }
    int korektaWysokosci() const { return m_korektaWysokosci; }
    KolorBGR kolorSiatki() const { return m_kolorSiatki; }
    bool pogrubionyNaglowek() const { return m_pogrubionyNaglowek; }
    KolorBGR kolorNaglowka() const { return m_kolorNaglowka; }
    KolorBGR kolorTla() const { return m_kolorTla; }
    bool ramkaZaznaczenia() const { return m_ramkaZaznaczenia; }
    bool ramkaDzisiaj() const { return m_ramkaDzisiaj; }

    void ustawKorekteSzerokosci(int korekta);
    void ustawKorekteWysokosci(int korekta);
    void ustawKolorSiatki(KolorBGR kolor);
    void ustawPogrubionyNaglowek(bool pogrubiony);
    void ustawKolorNaglowka(KolorBGR kolor);
    void ustawKolorTla(KolorBGR kolor);
    void ustawRamkeZaznaczenia(bool ramka);
    void ustawRamkeDzisiaj(bool ramka);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int szerokosc) const override { return wysokoscDla(szerokosc); }
    QSize sizeHint() const override;

signals:
    // Bieżąca komórka przeszła na inną (myszą, klawiaturą albo z programu).
    void zmianaKomorki(int kolumna, int wiersz);
    // Bieżąca komórka to teraz dzień miesiąca.
    void wybranoDzien(const QDate& dzien);
    // Podwójne kliknięcie albo Enter na dniu.
    void aktywowanoDzien(const QDate& dzien);
    // Prawy przycisk (komórka staje się najpierw bieżąca) albo klawisz menu na bieżącej komórce.
    void menuKontekstowe(int kolumna, int wiersz, const QPoint& gdzieGlobalnie);
    // Page Up / Page Down: prośba o poprzedni (-1) albo następny (+1) miesiąc.
    void zmianaMiesiacaZadanie(int krok);

protected:
    void resizeEvent(QResizeEvent* zdarzenie) override;
    void keyPressEvent(QKeyEvent* zdarzenie) override;
    void contextMenuEvent(QContextMenuEvent* zdarzenie) override;
    // Zaznaczenie z dowolnego źródła (mysz, klawiatura, czytnik ekranu) przenosi bieżącą komórkę.
    void selectionChanged(const QItemSelection& zaznaczone, const QItemSelection& odznaczone) override;
    // Całość zawsze widać; przewijanie do komórki tylko przesunęłoby siatkę.
    void scrollTo(const QModelIndex&, ScrollHint) override {}

private:
    void odswiez();
    void zglosDzien(int kolumna, int wiersz, void (SiatkaMiesiaca::*sygnal)(const QDate&));

    const Zegar& m_zegar;
    QList<ZnacznikDnia> m_znaczniki;
    QString m_tekstDzisiaj;
    int m_rok = 0;
    int m_miesiac = 0;
    int m_korektaSzerokosci = 7;
    int m_korektaWysokosci = 11;
    KolorBGR m_kolorSiatki = 0x00C0C0C0;
    bool m_pogrubionyNaglowek = true;
    KolorBGR m_kolorNaglowka = 0x00000000;
    KolorBGR m_kolorTla = 0x00FFFFFF;
    bool m_ramkaZaznaczenia = true;
    bool m_ramkaDzisiaj = true;
};
