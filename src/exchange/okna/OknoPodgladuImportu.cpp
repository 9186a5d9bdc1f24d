/*
 * Runs the import preview. A file is read on the store's worker, its entries are shown through
 * ModelPodgladuImportu, the user ticks rows and may change kinds, and "Importuj zaznaczone" saves
 * them. Each read gets a ticket from m_bilety, and the success and error callbacks drop their
 * result unless that ticket is still current, so a newer file or a closed dialog wins over a late
 * read. A shared PostepCzytania lets the worker report progress and lets the dialog ask it to
 * stop. A 100 ms timer draws the bar and shows the window on the first tick that finds a read in
 * progress. czytanie(true) and czytanie(false) bracket every read.
 */
#include "exchange/okna/OknoPodgladuImportu.h"

#include "core/Dziennik.h"
#include "core/Zegar.h"
#include "events/Magazyn.h"
#include "exchange/ImportZdarzen.h"
#include "exchange/PostepCzytania.h"
#include "exchange/okna/ModelPodgladuImportu.h"
#include "gui/Kontekst.h"
#include "gui/OknoDialogu.h"
#include "gui/Straznik.h"
#include "gui/Wiadomosci.h"
#include "gui/WyborPliku.h"
#include "gui/Wyglad.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

OknoPodgladuImportu::OknoPodgladuImportu(Kontekst& kontekst, QWidget* rodzic)
    : QDialog(rodzic), m_kontekst(kontekst),
      m_import(std::make_unique<ImportZdarzen>(kontekst.magazyn.baza, kontekst.magazyn.zdarzenia, kontekst.zegar)) {
    setWindowTitle(QStringLiteral("Import zdarzeń"));
    OknoDialogu::ustawTlo(this);
    auto* uklad = new QVBoxLayout(this);

    m_podsumowanie = new QLabel(this);
    m_podsumowanie->setAccessibleName(QStringLiteral("Podsumowanie"));
    m_podsumowanie->setWordWrap(true);
    uklad->addWidget(m_podsumowanie);

    m_pasek = new QProgressBar(this);
    m_pasek->setAccessibleName(QStringLiteral("Postęp czytania pliku"));
    // The bar counts in percent; pokazPostep converts the read and total counts into this range.
    m_pasek->setRange(0, 100);
    // Hidden until a read starts.
    m_pasek->hide();
    uklad->addWidget(m_pasek);

    m_model = new ModelPodgladuImportu(*m_import, this);
    m_tabela = new QTableView(this);
    m_tabela->setAccessibleName(QStringLiteral("Zdarzenia z pliku"));
    m_tabela->setModel(m_model);
    m_tabela->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tabela->setSelectionMode(QAbstractItemView::SingleSelection);
    // Ticking is done through the check box only, never through an editor.
    m_tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tabela->setWordWrap(false);
    // Stałe wysokości wierszy: bez mierzenia dziesięciu tysięcy wierszy. Szerokości kolumn po wczytaniu
    // z treści (nagłówek mierzy najwyżej tysiąc wierszy); ostatnia, uwagi, bierze resztę okna.
    m_tabela->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_tabela->verticalHeader()->hide();
    m_tabela->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_tabela->horizontalHeader()->setStretchLastSection(true);
    uklad->addWidget(m_tabela, 1);

    auto* wiersz = new QHBoxLayout;
    auto* podpis = new QLabel(QStringLiteral("&Rodzaj wybranego zdarzenia:"), this);
    m_rodzaj = new QComboBox(this);
    m_rodzaj->setAccessibleName(QStringLiteral("Rodzaj wybranego zdarzenia"));
    // Combo positions follow WpisImportu::rodzaje(). pokazRodzajBiezacego casts a kind straight to
    // a position, so it relies on this order matching the enum.
    for (WpisImportu::Rodzaj r : WpisImportu::rodzaje()) {
        m_rodzaj->addItem(WpisImportu::nazwa(r));
    }
    podpis->setBuddy(m_rodzaj);
    wiersz->addWidget(podpis);
    wiersz->addWidget(m_rodzaj);
    wiersz->addStretch(1);
    uklad->addLayout(wiersz);

    auto* przyciski = new QDialogButtonBox(this);
    m_importuj = przyciski->addButton(QStringLiteral("Importuj zaznaczone"), QDialogButtonBox::AcceptRole);
    m_importuj->setAccessibleName(QStringLiteral("Importuj zaznaczone"));
    m_importuj->setDefault(true);
    QPushButton* anuluj = przyciski->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
    anuluj->setAccessibleName(QStringLiteral("Anuluj"));
    uklad->addWidget(przyciski);

    Wiadomosci& w = kontekst.wiadomosci;
    connect(m_importuj, &QPushButton::clicked, this, strzezony(w, [this] { importujZaznaczone(); }));
    connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_tabela->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { pokazRodzajBiezacego(); });
    // activated fires only on a user choice, not on setCurrentIndex, so showing the current row's
    // kind never writes it back.
    connect(m_rodzaj, &QComboBox::activated, this, [this](int pozycja) { zmienRodzaj(pozycja); });
    connect(m_model, &ModelPodgladuImportu::zaznaczenieZmienione, this, [this] { odswiezPodsumowanie(); });
    // Progress is polled every 100 ms rather than signalled by the worker.
    m_postepCzytania.setInterval(100);
    connect(&m_postepCzytania, &QTimer::timeout, this, [this] { pokazPostep(); });
    OknoDialogu::ustawWyglad(this, 1100, 600);
}

OknoPodgladuImportu::~OknoPodgladuImportu() = default;

void OknoPodgladuImportu::otworzZWyboru() {
    // An empty path means the user cancelled the file choice.
    const QString plik = m_kontekst.wyborPliku.doOtwarcia(TYTUL, FILTR);
    if (!plik.isEmpty()) {
        otworz(plik);
    }
}

void OknoPodgladuImportu::otworz(const QString& sciezka) {
    // Any read in progress is stopped first, so only one PostepCzytania is live at a time.
    przerwijCzytanie();
    m_plik = QFileInfo(sciezka).fileName();
    // Shared with the worker lambda, so the object outlives the reset of m_postep while the worker
    // still uses it.
    auto postep = std::make_shared<PostepCzytania>();
    m_postep = postep;
    czytanie(true);
    // This ticket identifies the read; przerwijCzytanie or a later otworz makes it stale.
    const quint64 bilet = m_bilety.nowy();
    m_kontekst.magazyn.pracownik.zlec<ImportZdarzen::Odczyt>(
        this,
        [sciezka, dzis = m_kontekst.zegar.dzis(), postep](Baza& baza) {
            return dzialanieNaPliku(logWymiany, "Odczyt pliku do importu", sciezka,
                                    [&] { return ImportZdarzen::odczytaj(sciezka, baza, dzis, postep.get()); });
        },
        [this, bilet](ImportZdarzen::Odczyt& odczyt) {
            // A stale ticket means another file was opened or the dialog closed, so the result is
            // discarded.
            if (!m_bilety.aktualny(bilet)) {
                return;
            }
            // The read result is moved into the import, then pokazOdczyt ends the reading state
            // and fills the table.
            m_import->przyjmij(std::move(odczyt));
            pokazOdczyt();
        },
        [this, bilet](std::exception_ptr blad) {
            if (!m_bilety.aktualny(bilet)) {
                return;
            }
            // On error no preview stays open: the dialog hides and the exception text is shown.
            czytanie(false);
            hide();
            m_kontekst.wiadomosci.WiadomoscOK(QStringLiteral("Import zdarzeń"), tekstWyjatku(blad));
        });
}

void OknoPodgladuImportu::czytanie(bool trwa) {
    if (trwa) {
        // Poprzedni plik znika od razu: nic z niego nie da się już zapisać.
        m_import->przyjmij({});
        // The model resets straight after the list is cleared, so the view never reads rows that
        // are gone.
        m_model->przeladuj();
        m_podsumowanie->setText(QStringLiteral("Czytanie pliku „%1”…").arg(m_plik));
        m_pasek->setValue(0);
        m_postepCzytania.start();
    } else {
        m_postepCzytania.stop();
        // Drops the dialog's share of the progress object, so pokazPostep and przerwijCzytanie
        // then do nothing.
        m_postep.reset();
    }
    m_pasek->setVisible(trwa);
    m_tabela->setEnabled(!trwa);
    // The kind combo and the import button are disabled in both states. pokazRodzajBiezacego and
    // odswiezPodsumowanie (through zaznaczenieZmienione) enable them again once rows are shown.
    m_rodzaj->setEnabled(false);
    m_importuj->setEnabled(false);
}

void OknoPodgladuImportu::pokazPostep() {
    if (!m_postep) {
        return;
    }
    const qint64 wszystkie = m_postep->wszystkie.load();
    // Multiplies before dividing to keep integer precision: 250 read of 1000 gives 25. While the
    // total is still 0 the bar stays at 0.
    m_pasek->setValue(wszystkie > 0 ? static_cast<int>(m_postep->przeczytane.load() * 100 / wszystkie) : 0);
    // Mały plik czyta się w mgnieniu oka i okno od razu pokazuje podgląd; duży najpierw pasek.
    if (!isVisible()) {
        OknoDialogu::pokaz(this);
    }
}

void OknoPodgladuImportu::przerwijCzytanie() {
    if (m_postep) {
        // Tells the worker to stop. A new ticket makes any result it still delivers stale.
        m_postep->przerwij = true;
        m_bilety.nowy();
        czytanie(false);
    }
}

void OknoPodgladuImportu::done(int wynik) {
    // Every way of closing (accept, reject, Escape) ends a running read before the dialog closes.
    przerwijCzytanie();
    QDialog::done(wynik);
}

void OknoPodgladuImportu::pokazOdczyt() {
    czytanie(false);
    m_model->przeladuj();
    // Sizes every column except the last to its content; the last one stretches to fill the
    // window.
    for (int k = 0; k + 1 < ModelPodgladuImportu::LiczbaKolumn; ++k) {
        m_tabela->resizeColumnToContents(k);
    }
    // Długi opis nie spycha uwag poza okno; cały jest w podpowiedzi.
    const int najszerszyOpis = Wyglad::zProjektu(320);
    if (m_tabela->columnWidth(ModelPodgladuImportu::Opis) > najszerszyOpis) {
        m_tabela->setColumnWidth(ModelPodgladuImportu::Opis, najszerszyOpis);
    }
    if (m_model->rowCount() > 0) {
        // Selecting the first row makes the combo and the keyboard start there.
        m_tabela->setCurrentIndex(m_model->index(0, ModelPodgladuImportu::Data));
    }
    // Called explicitly because with no rows the current row never changes, and the combo still
    // has to be disabled.
    pokazRodzajBiezacego();
    m_tabela->setFocus();
    OknoDialogu::pokaz(this);
}

void OknoPodgladuImportu::odswiezPodsumowanie() {
    const auto& pozycje = m_import->pozycje();
    // Counts savable entries whether ticked or not. For example, 10 entries with 2 skipped and 5
    // ticked read "zdarzeń 10, do zapisania 8, zaznaczonych 5".
    const auto doZapisu = std::ranges::count_if(pozycje, [](const auto& p) { return p.wpis.doZapisu(); });
    m_podsumowanie->setText(QStringLiteral("Plik „%1”: zdarzeń %2, do zapisania %3, zaznaczonych %4.")
                                .arg(m_plik)
                                .arg(pozycje.size())
                                .arg(doZapisu)
                                .arg(m_import->zaznaczone()));
    // Importing needs at least one ticked row.
    m_importuj->setEnabled(m_import->zaznaczone() > 0);
}

void OknoPodgladuImportu::pokazRodzajBiezacego() {
    const QModelIndex biezacy = m_tabela->currentIndex();
    // rodzajDoZmiany decides whether this row's kind may change. Otherwise the combo is disabled
    // and keeps its previous value.
    const bool jest = biezacy.isValid() && m_import->rodzajDoZmiany(static_cast<size_t>(biezacy.row()));
    m_rodzaj->setEnabled(jest);
    if (jest) {
        m_rodzaj->setCurrentIndex(
            static_cast<int>(m_import->pozycje()[static_cast<size_t>(biezacy.row())].wpis.rodzaj));
    }
}

void OknoPodgladuImportu::zmienRodzaj(int pozycja) {
    const QModelIndex biezacy = m_tabela->currentIndex();
    if (!biezacy.isValid() || pozycja < 0) {
        return;
    }
    // The combo position is turned back into a kind through the same list that filled the combo.
    m_import->ustawRodzaj(static_cast<size_t>(biezacy.row()), WpisImportu::rodzaje().value(pozycja));
    m_model->odswiezWiersz(biezacy.row());
}

void OknoPodgladuImportu::importujZaznaczone() {
    const ImportZdarzen::Wynik wynik =
        dzialanieNaPliku(logWymiany, "Import zdarzeń z pliku", m_plik, [&] { return m_import->importuj(); });
    // The model re-reads the import after saving, then listeners reload events before the summary
    // message appears.
    m_model->przeladuj();
    emit zaimportowano();
    QString tekst = QStringLiteral("Dodano zdarzeń: %1. ").arg(wynik.dodane);
    if (wynik.zmienione > 0) {
        tekst += QStringLiteral("Zmieniono: %1. ").arg(wynik.zmienione);
    }
    tekst += QStringLiteral("Pominięto: %1.").arg(wynik.pominiete);
    m_kontekst.wiadomosci.WiadomoscOK(QStringLiteral("Import zdarzeń"), tekst);
    // accept passes through done, which finds no read in progress.
    accept();
}
