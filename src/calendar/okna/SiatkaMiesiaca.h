#pragma once

#include "gui/KolorBGR.h"

#include <QDate>
#include <QList>
#include <QTableWidget>

class Zegar;

// Jeden znacznik dnia: tekst komórki ("5", nigdy "05") i kolor jego paska.
struct TDzien {
    QString Dzien;
    KolorBGR Kolor = 0;
};

// Siatka miesiąca 7 × 7: wiersz 0 to nagłówek "Pn" … "N", wiersze 1–6 to tygodnie od poniedziałku.
// Każdy dzień dostaje do czterech pionowych pasków w kolorach swoich znaczników, wybrany dzień
// ramkę czarną, a dzisiejszy czerwoną. O bazie nic nie wie: użytkownik siatki rozkłada miesiąc
// (Rysuj), dopisuje znaczniki (AddDzien) i odświeża widok.
class SiatkaMiesiaca : public QTableWidget {
    Q_OBJECT
    Q_PROPERTY(int KorektaWidth READ KorektaWidth WRITE setKorektaWidth)
    Q_PROPERTY(int KorektaHeight READ KorektaHeight WRITE setKorektaHeight)
    Q_PROPERTY(KolorBGR KolorSiatki READ KolorSiatki WRITE setKolorSiatki)
    Q_PROPERTY(bool PogrubionyNaglowek READ PogrubionyNaglowek WRITE setPogrubionyNaglowek)
    Q_PROPERTY(KolorBGR KolorNaglowka READ KolorNaglowka WRITE setKolorNaglowka)
    Q_PROPERTY(KolorBGR KolorTla READ KolorTla WRITE setKolorTla)
    Q_PROPERTY(bool RamkaZaznaczenie READ RamkaZaznaczenie WRITE setRamkaZaznaczenie)
    Q_PROPERTY(bool RamkaDzisiaj READ RamkaDzisiaj WRITE setRamkaDzisiaj)

public:
    static constexpr int KOLUMNY = 7;
    static constexpr int WIERSZE = 7;

    // Zegar jest jedynym źródłem "dziś": od niego zależy pierwszy miesiąc i ramka dnia dzisiejszego.
    explicit SiatkaMiesiaca(const Zegar& zegar, QWidget* rodzic = nullptr);

    // Znaczniki w kolejności dodania; powtórzenia dozwolone.
    QList<TDzien> Tab;
    // Tekst dnia obramowanego na czerwono niezależnie od daty; pusty: żaden.
    QString Dzisiaj;
    // Dzień do użytku właściciela siatki; sama siatka go nie ustawia.
    quint16 GDzien = 0;
    // Rok i miesiąc (1–12) ostatnio rozłożone przez Rysuj.
    quint16 GRok = 0;
    quint16 GMiesiac = 0;

    // Rozkłada miesiąc od właściwego dnia tygodnia; nagłówek, znaczniki i zaznaczenie zostają.
    void Rysuj(int miesiac, int rok);
    // Oba bez odświeżenia: właściciel zwykle czyści, dopisuje wiele znaczników i odświeża raz.
    void AddDzien(const QString& dzien, KolorBGR kolor);
    void KasujWszystko();
    void UstawDzisiaj(const QString& dzien);
    void KasujDzisiaj();
    // Kolumny i wiersze z szerokości, wysokość z rozmiaru komórki.
    void ZmianaRozmiarow();

    // Tekst komórki: numer dnia, nazwa z nagłówka albo pusty.
    QString komorka(int kolumna, int wiersz) const;
    // Data komórki w rozłożonym miesiącu; pusta komórka i nagłówek dają nieprawidłową datę.
    QDate dataKomorki(int kolumna, int wiersz) const;
    // Wysokość, jaką siatka sama sobie ustawia przy danej szerokości.
    int wysokoscDla(int szerokosc) const;
    QDate dzis() const;

    int KorektaWidth() const { return m_korektaWidth; }
    int KorektaHeight() const { return m_korektaHeight; }
    KolorBGR KolorSiatki() const { return m_kolorSiatki; }
    bool PogrubionyNaglowek() const { return m_pogrubionyNaglowek; }
    KolorBGR KolorNaglowka() const { return m_kolorNaglowka; }
    KolorBGR KolorTla() const { return m_kolorTla; }
    bool RamkaZaznaczenie() const { return m_ramkaZaznaczenie; }
    bool RamkaDzisiaj() const { return m_ramkaDzisiaj; }

    void setKorektaWidth(int korekta);
    void setKorektaHeight(int korekta);
    void setKolorSiatki(KolorBGR kolor);
    void setPogrubionyNaglowek(bool pogrubiony);
    void setKolorNaglowka(KolorBGR kolor);
    void setKolorTla(KolorBGR kolor);
    void setRamkaZaznaczenie(bool ramka);
    void setRamkaDzisiaj(bool ramka);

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
    // Całość zawsze widać; przewijanie do komórki tylko przesunęłoby siatkę.
    void scrollTo(const QModelIndex&, ScrollHint) override {}

private:
    void odswiez();
    void zglosDzien(int kolumna, int wiersz, void (SiatkaMiesiaca::*sygnal)(const QDate&));

    const Zegar& m_zegar;
    int m_korektaWidth = 7;
    int m_korektaHeight = 11;
    KolorBGR m_kolorSiatki = 0x00C0C0C0;
    bool m_pogrubionyNaglowek = true;
    KolorBGR m_kolorNaglowka = 0x00000000;
    KolorBGR m_kolorTla = 0x00FFFFFF;
    bool m_ramkaZaznaczenie = true;
    bool m_ramkaDzisiaj = true;
};
