#pragma once

#include "db/Bilety.h"

#include <QDialog>
#include <QTimer>
#include <memory>

class ImportZdarzen;
class ModelPodgladuImportu;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableView;
struct Kontekst;
struct PostepCzytania;

// Podgląd importu zdarzeń z pliku kalendarza (.ics) albo kontaktów (.vcf): wiersz na zdarzenie z polem
// wyboru, rodzaj do zmiany, "już jest" dla wpisów obecnych w bazie, "zmienione" dla wpisów bazy zmienionych
// w pliku i szare wiersze, których program nie zapisze, z powodem. "Importuj zaznaczone" zapisuje zaznaczone
// naraz i mówi, ile dodano, ile zmieniono, a ile pominięto. Plik czyta praca w tle: duży plik pokazuje
// okno z paskiem postępu, a zamknięcie okna w trakcie przerywa czytanie.
class OknoPodgladuImportu : public QDialog {
    Q_OBJECT
public:
    static inline const QString TYTUL = QStringLiteral("Importuj zdarzenia z kalendarza lub kontaktów (.ics, .vcf)");
    static inline const QString FILTR =
        QStringLiteral("Kalendarz lub kontakty (*.ics *.vcf *.vcard)|*.ics *.vcf *.vcard *.ICS *.VCF *.VCARD");

    explicit OknoPodgladuImportu(Kontekst& kontekst, QWidget* rodzic = nullptr);
    ~OknoPodgladuImportu() override;

    // Okno wyboru pliku, potem podgląd; anulowanie nic nie robi.
    void otworzZWyboru();
    // Podgląd podanego pliku (także z wiersza poleceń). Zły plik: okienko z powodem, bez podglądu.
    void otworz(const QString& sciezka);

    void done(int wynik) override;

signals:
    // Zapisano zdarzenia: kalendarz, lista i przypomnienia czytają je od nowa.
    void zaimportowano();

private:
    void czytanie(bool trwa);
    void pokazPostep();
    void przerwijCzytanie();
    void pokazOdczyt();
    void importujZaznaczone();
    void pokazRodzajBiezacego();
    void zmienRodzaj(int pozycja);
    void odswiezPodsumowanie();

    Kontekst& m_kontekst;
    std::unique_ptr<ImportZdarzen> m_import;
    ModelPodgladuImportu* m_model = nullptr;
    QString m_plik;
    Bilety m_bilety;
    std::shared_ptr<PostepCzytania> m_postep; // czytanie w toku albo nic
    QTimer m_postepCzytania;                  // co chwilę pasek; pierwszy raz pokazuje okno

    QLabel* m_podsumowanie = nullptr;
    QProgressBar* m_pasek = nullptr;
    QTableView* m_tabela = nullptr;
    QComboBox* m_rodzaj = nullptr;
    QPushButton* m_importuj = nullptr;
};
