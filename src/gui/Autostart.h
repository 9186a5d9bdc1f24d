#pragma once

#include <QString>

class Ustawienia;

// Wpis autostartu pulpitu (XDG): program startuje z logowaniem, ukryty ("/ukryj").
class Autostart {
public:
    Autostart(const QString& sciezkaWpisu, const QString& sciezkaProgramu);
    // $XDG_CONFIG_HOME/autostart/kalendarz-notulnik.desktop
    static QString domyslnyWpis();

    // Treść wpisu; ścieżka w cudzysłowie, znaki ucieczki według reguł Desktop Entry.
    static QString tresc(const QString& sciezkaProgramu);

    // Oba rzucają Blad z nazwą pliku, gdy pliku nie da się zapisać albo usunąć.
    void wlacz() const;
    void wylacz() const;
    bool jest() const;
    const QString& wpis() const { return m_wpis; }

private:
    QString m_wpis;
    QString m_program;
};

// Zmiana pola "Uruchamiaj program wraz ze startem systemu": najpierw wpis, potem
// ustawienie "RunWindows". Gdy wpisu nie da się zmienić, ustawienie zostaje.
void przelaczAutostart(Autostart& autostart, Ustawienia& ustawienia, bool zaznaczone);
