#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <functional>

struct zip;

// Cienka warstwa nad libzip: całe archiwum budowane w pamięci (zapis na dysk robi wywołujący,
// przez plik tymczasowy) i czytanie wpis po wpisie. Błędy jako Blad z polskim tekstem.
namespace ArchiwumZip {

struct NowyWpis {
    QString nazwa;
    QByteArray tresc;
    QDateTime zmieniony;
    quint32 prawa = 0644; // prawa pliku uniksowe (bez typu)
};

// Deflate, nazwy UTF-8 z flagą kodowania także wtedy, gdy są czystym ASCII.
QByteArray zbuduj(const QList<NowyWpis>& wpisy);

struct Wpis {
    QString nazwa;
    bool dowiazanie = false;
    quint64 rozmiar = 0; // zadeklarowany rozmiar po rozpakowaniu
};

class Czytnik {
public:
    // Rzuca Blad, gdy plik nie jest czytelnym archiwum ZIP (także z powtórzoną nazwą wpisu).
    explicit Czytnik(const QString& plik);
    ~Czytnik();
    Czytnik(const Czytnik&) = delete;
    Czytnik& operator=(const Czytnik&) = delete;

    qint64 liczba() const;
    Wpis wpis(qint64 i) const;
    // Podaje kolejne kawałki rozpakowanej treści; rzuca Blad przy błędzie odczytu albo sumy kontrolnej.
    void czytaj(qint64 i, const std::function<void(QByteArrayView)>& odbior) const;

private:
    zip* m_zip = nullptr;
};

// Polski opis błędu libzip.
QString opisBledu(int kod);

} // namespace ArchiwumZip
