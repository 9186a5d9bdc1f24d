#pragma once

#include <QAbstractTableModel>

class ImportZdarzen;

// Wiersze podglądu importu dla widoku tabeli: jeden model zamiast kontrolki na wiersz, więc dziesięć
// tysięcy kontaktów wypełnia okno od razu. Zaznaczenie w pierwszej kolumnie; wiersze nie do zapisania
// szare, bez pola wyboru, z powodem w kolumnie "Stan". W "Uwagach" to, co zapis zmieni wobec pliku.
class ModelPodgladuImportu : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Kolumna { Data, Opis, Rodzaj, Godzina, Powtarzanie, Stan, Uwagi, LiczbaKolumn };

    explicit ModelPodgladuImportu(ImportZdarzen& import, QObject* rodzic = nullptr);

    int rowCount(const QModelIndex& rodzic = {}) const override;
    int columnCount(const QModelIndex& rodzic = {}) const override;
    QVariant data(const QModelIndex& indeks, int rola) const override;
    QVariant headerData(int sekcja, Qt::Orientation orientacja, int rola) const override;
    Qt::ItemFlags flags(const QModelIndex& indeks) const override;
    bool setData(const QModelIndex& indeks, const QVariant& wartosc, int rola) override;

    // Zawartość importu zmieniła się cała (nowy plik, po zapisie).
    void przeladuj();
    // Wiersz zmienił się w imporcie (rodzaj): pokazuje go od nowa.
    void odswiezWiersz(int wiersz);

signals:
    void zaznaczenieZmienione();

private:
    ImportZdarzen& m_import;
};
