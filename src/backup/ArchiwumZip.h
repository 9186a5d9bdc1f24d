#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

struct Sciezki;

// Archiwa ZIP kopii zapasowej: całe archiwum budowane w pamięci (zapis na dysk robi wywołujący,
// przez plik tymczasowy) i czytanie wpis po wpisie. Robotę robi libzip w module "zip", ładowanym
// przy pierwszym eksporcie albo imporcie. Błędy, także brak modułu, jako Blad z polskim tekstem.
namespace ArchiwumZip {

struct NowyWpis {
    QString nazwa;
    QByteArray tresc;
    QDateTime zmieniony;
    quint32 prawa = 0644; // prawa pliku uniksowe (bez typu)
};

struct Wpis {
    QString nazwa;
    bool dowiazanie = false;
    quint64 rozmiar = 0; // zadeklarowany rozmiar po rozpakowaniu
};

// Otwarte archiwum po stronie modułu.
class OtwarteArchiwum {
public:
    virtual ~OtwarteArchiwum() = default;
    virtual qint64 liczba() const = 0;
    virtual Wpis wpis(qint64 i) const = 0;
    virtual void czytaj(qint64 i, const std::function<void(QByteArrayView)>& odbior) const = 0;
};

// To, co daje moduł: funkcja extern "C" const Obsluga* notulnik_obsluga_zip().
class Obsluga {
public:
    virtual QByteArray zbuduj(const QList<NowyWpis>& wpisy) const = 0;
    virtual std::unique_ptr<OtwarteArchiwum> otworz(const QString& plik) const = 0;

protected:
    ~Obsluga() = default;
};
using FabrykaObslugi = const Obsluga* (*)();
inline constexpr char FABRYKA_OBSLUGI[] = "notulnik_obsluga_zip";

// Deflate, nazwy UTF-8 z flagą kodowania także wtedy, gdy są czystym ASCII.
QByteArray zbuduj(const Sciezki& sciezki, const QList<NowyWpis>& wpisy);

class Czytnik {
public:
    // Rzuca Blad, gdy plik nie jest czytelnym archiwum ZIP (także z powtórzoną nazwą wpisu).
    Czytnik(const Sciezki& sciezki, const QString& plik);

    qint64 liczba() const { return m_archiwum->liczba(); }
    Wpis wpis(qint64 i) const { return m_archiwum->wpis(i); }
    // Podaje kolejne kawałki rozpakowanej treści; rzuca Blad przy błędzie odczytu albo sumy kontrolnej.
    void czytaj(qint64 i, const std::function<void(QByteArrayView)>& odbior) const { m_archiwum->czytaj(i, odbior); }

private:
    std::unique_ptr<OtwarteArchiwum> m_archiwum;
};

} // namespace ArchiwumZip
