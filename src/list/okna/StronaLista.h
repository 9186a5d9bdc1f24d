#pragma once

#include "db/Bilety.h"
#include "db/ZmianyZdarzen.h"
#include "gui/Strona.h"
#include "list/ZapytanieListy.h"

#include <functional>

class ModelListy;
class PanelFiltrowListy;
class QMenu;
class QTableView;
struct Kontekst;

// Strona "Lista": zdarzenia z tabeli w jednej liście z filtrami, szukaniem i kolejnością.
// Stan filtrów i zapytanie są w ZapytanieListy; strona wiąże z nim kontrolki i wypełnia widok.
class StronaLista : public Strona {
    Q_OBJECT
public:
    explicit StronaLista(Kontekst& kontekst, QWidget* rodzic = nullptr);

    // Otwarcie strony: najbliższe święta ruchome, niedziele handlowe i powtórzenia od dziś,
    // potem zapytanie z bieżącym filtrem.
    void otworz() override;
    // Ponowne zapytanie z bieżącym filtrem, szukaniem i kolejnością (np. po zapisie w edytorze).
    void przeladuj();
    // Zaznacza wiersz zdarzenia i przewija go na środek widocznych wierszy; false, gdy go nie ma.
    bool wysrodkuj(qint64 id);
    // Id zaznaczonego zdarzenia albo 0.
    qint64 wybraneId() const;
    // Numer bieżącego wiersza albo -1: zapamiętany przed usunięciem zdarzenia.
    int biezacyWiersz() const;
    // Zdarzenia się zmieniły: ponowne zapytanie; po zapisie albo usunięciu z tej strony zaznaczenie wraca
    // do zapisanego zdarzenia albo zostaje na tej samej pozycji.
    void naZmiane(const ZmianaZdarzen& zmiana);

signals:
    void pokazZadanie(qint64 id);
    void dodajZadanie();
    void edytujZadanie(qint64 id);
    void usunZadanie(qint64 id);
    // Wynik zapytania już w liście.
    void wczytano();

private:
    using Akcja = std::function<void(ZapytanieListy&)>;
    // Akcja filtra: zmiana stanu, kontrolki według stanu, zapytanie i wypełnienie listy.
    void filtruj(const Akcja& akcja);
    // OdDzis: najpierw wiersze pochodne od dziś (otwarcie strony), potem zapytanie.
    enum class Pochodne { Bez, OdDzis };
    // potem: po pokazaniu wyniku (zaznaczenie), tylko gdy to zlecenie jest najnowsze.
    void wypelnij(Pochodne pochodne, std::function<void()> potem = {});
    void pokazStan();
    void polacz();
    void zbudujWidok();
    void zbudujMenu();
    // Menu kontekstowe nad wierszem w tym miejscu widoku; nad pustym miejscem nic.
    void pokazMenu(const QPoint& pozycja);
    void zaznaczNaSrodku(int wiersz);
    // Sygnał z id zaznaczonego wiersza; bez zaznaczenia nic.
    void zWybranym(void (StronaLista::*sygnal)(qint64));

    Kontekst& m_kontekst;
    QTableView* m_widok;
    ModelListy* m_model;
    PanelFiltrowListy* m_filtry;
    QMenu* m_menu;
    ZapytanieListy m_zapytanie; // stan filtrów strony
    Bilety m_bilety;
};
