#pragma once

#include <QDateTime>
#include <memory>
#include <string>

struct sqlite3_vfs;

// Jedyne źródło "teraz" w programie. Każde połączenie z bazą otwiera się przez
// własny VFS tego zegara, więc 'now' w SQL zgadza się z teraz() także w testach.
class Zegar {
public:
    Zegar();
    ~Zegar();
    Zegar(const Zegar&) = delete;
    Zegar& operator=(const Zegar&) = delete;

    QDateTime teraz() const;
    // Milisekundy od 1970-01-01 UTC; tanie, bo SQLite pyta o czas przy każdym 'now'.
    qint64 msOdEpoki() const;
    QDate dzis() const { return teraz().date(); }

    // Zatrzymuje zegar na podanej chwili (testy); puscWolno() wraca do zegara systemu.
    void ustaw(const QDateTime& chwila);
    void puscWolno();

    // Nazwa VFS do podania przy otwieraniu połączenia SQLite.
    const char* nazwaVfs() const;

private:
    struct Vfs;
    std::unique_ptr<Vfs> m_vfs;
    std::string m_nazwa;
    bool m_zatrzymany = false;
    QDateTime m_chwila;
};
