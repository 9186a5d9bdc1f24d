#pragma once

#include "shell/BlokadaPliku.h"
#include "shell/GniazdoLokalne.h"

#include <QObject>
#include <QStringList>
#include <chrono>
#include <functional>
#include <optional>

// Jedna kopia programu na użytkownika: blokada i gniazdo w $XDG_RUNTIME_DIR.
// Nowa kopia każe działającej się zakończyć, czeka na jej blokadę i zostaje jako świeża.
class Baza;
class Zdarzenia;
class Zegar;

class JednaKopia : public QObject {
    Q_OBJECT
public:
    enum class Wynik { Jedyna, Zastapila, Niepowodzenie };

    explicit JednaKopia(const QString& folder = domyslnyFolder(), QObject* rodzic = nullptr);
    static QString domyslnyFolder();

    // Zajmuje miejsce jedynej kopii. Kopia, która nie odpowie w czasie, kończona jest
    // po numerze procesu zapisanym w jej blokadzie (nigdy po nazwie).
    Wynik zajmij(std::chrono::milliseconds czekanie = std::chrono::seconds(5));

    QString gniazdo() const { return m_gniazdo; }
    // Plik z "--importuj PLIK" jako ścieżka bezwzględna (działająca kopia ma inny folder bieżący).
    static std::optional<QString> plikImportu(const QStringList& argumenty);
    // Każe działającej kopii pokazać podgląd importu pliku; fałsz, gdy żadna nie odpowiada.
    bool przekazImport(const QString& plik);
    // Import bez podglądu w działającej kopii: odpowiedź (kod wyjścia w pierwszym wierszu, potem tekst);
    // brak, gdy żadna kopia nie odpowiada.
    std::optional<QByteArray> przekazImportBezPodgladu(const QString& plik);
    // Sama blokada, bez gniazda: polecenie pracuje na bazie, a żadna kopia z oknem w tym czasie nie wystartuje.
    bool zajmijBezNasluchu() { return m_blokada.zajmij(std::chrono::milliseconds(0)); }
    // Import bez podglądu w tym procesie, z odpowiedzią w tej samej postaci (kod 1 i powód przy złym pliku).
    static QByteArray importujBezPodgladu(Baza& baza, Zdarzenia& zdarzenia, const Zegar& zegar, const QString& plik);
    // Kod wyjścia i tekst z odpowiedzi.
    static std::pair<int, QString> rozbierzOdpowiedz(const QByteArray& odpowiedz);
    // Wykonuje import bez podglądu na prośbę innej kopii; zwraca odpowiedź jak wyżej.
    void ustawImportBezPodgladu(std::function<QByteArray(const QString&)> import) {
        m_importBezPodgladu = std::move(import);
    }
    // Odpowiedź na zapytanie "stan" (kilka wierszy tekstu).
    void ustawStan(std::function<QByteArray()> stan) { m_stan = std::move(stan); }

signals:
    // Inna, nowsza kopia kazała tej się zakończyć.
    void koniecZadany();
    // Inna kopia uruchomiona z "--importuj PLIK" przekazała ten plik.
    void importZadany(const QString& plik);

private:
    bool slucha();
    std::optional<QByteArray> obsluz(const QByteArray& polecenie);

    // Kolejność ma znaczenie: serwer znika (i usuwa swój plik) jeszcze pod blokadą.
    BlokadaPliku m_blokada;
    QString m_gniazdo;
    SerwerLokalny m_serwer;
    std::function<QByteArray()> m_stan;
    std::function<QByteArray(const QString&)> m_importBezPodgladu;
};
