#include "exchange/okna/OknoPodgladuImportu.h"

#include "core/Dziennik.h"
#include "core/Zegar.h"
#include "events/Magazyn.h"
#include "exchange/ImportZdarzen.h"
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

    m_model = new ModelPodgladuImportu(*m_import, this);
    m_tabela = new QTableView(this);
    m_tabela->setAccessibleName(QStringLiteral("Zdarzenia z pliku"));
    m_tabela->setModel(m_model);
    m_tabela->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tabela->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tabela->setWordWrap(false);
    // Stałe wysokości i szerokości: bez mierzenia dziesięciu tysięcy wierszy.
    m_tabela->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_tabela->verticalHeader()->hide();
    QHeaderView* naglowek = m_tabela->horizontalHeader();
    naglowek->setSectionResizeMode(QHeaderView::Interactive);
    naglowek->setSectionResizeMode(ModelPodgladuImportu::Opis, QHeaderView::Stretch);
    const int szerokosci[ModelPodgladuImportu::LiczbaKolumn] = {150, 0, 150, 75, 130, 300, 300};
    for (int k = 0; k < ModelPodgladuImportu::LiczbaKolumn; ++k) {
        if (szerokosci[k] > 0) {
            m_tabela->setColumnWidth(k, Wyglad::zProjektu(szerokosci[k]));
        }
    }
    uklad->addWidget(m_tabela, 1);

    auto* wiersz = new QHBoxLayout;
    auto* podpis = new QLabel(QStringLiteral("&Rodzaj wybranego zdarzenia:"), this);
    m_rodzaj = new QComboBox(this);
    m_rodzaj->setAccessibleName(QStringLiteral("Rodzaj wybranego zdarzenia"));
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
    connect(m_rodzaj, &QComboBox::activated, this, [this](int pozycja) { zmienRodzaj(pozycja); });
    connect(m_model, &ModelPodgladuImportu::zaznaczenieZmienione, this, [this] { odswiezPodsumowanie(); });
    OknoDialogu::ustawWyglad(this, 1100, 600);
}

OknoPodgladuImportu::~OknoPodgladuImportu() = default;

void OknoPodgladuImportu::otworzZWyboru() {
    const QString plik = m_kontekst.wyborPliku.doOtwarcia(TYTUL, FILTR);
    if (!plik.isEmpty()) {
        otworz(plik);
    }
}

void OknoPodgladuImportu::otworz(const QString& sciezka) {
    try {
        dzialanieNaPliku(logWymiany, "Odczyt pliku do importu", sciezka, [&] { m_import->wczytaj(sciezka); });
    } catch (...) {
        m_kontekst.wiadomosci.WiadomoscOK(QStringLiteral("Import zdarzeń"), tekstWyjatku(std::current_exception()));
        return;
    }
    m_plik = QFileInfo(sciezka).fileName();
    m_model->przeladuj();
    if (m_model->rowCount() > 0) {
        m_tabela->setCurrentIndex(m_model->index(0, ModelPodgladuImportu::Data));
    }
    pokazRodzajBiezacego();
    m_tabela->setFocus();
    OknoDialogu::pokaz(this);
}

void OknoPodgladuImportu::odswiezPodsumowanie() {
    const auto& pozycje = m_import->pozycje();
    const auto doZapisu = std::ranges::count_if(pozycje, [](const auto& p) { return p.wpis.doZapisu(); });
    m_podsumowanie->setText(QStringLiteral("Plik „%1”: zdarzeń %2, do zapisania %3, zaznaczonych %4.")
                                .arg(m_plik)
                                .arg(pozycje.size())
                                .arg(doZapisu)
                                .arg(m_import->zaznaczone()));
    m_importuj->setEnabled(m_import->zaznaczone() > 0);
}

void OknoPodgladuImportu::pokazRodzajBiezacego() {
    const QModelIndex biezacy = m_tabela->currentIndex();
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
    m_import->ustawRodzaj(static_cast<size_t>(biezacy.row()), WpisImportu::rodzaje().value(pozycja));
    m_model->odswiezWiersz(biezacy.row());
}

void OknoPodgladuImportu::importujZaznaczone() {
    const ImportZdarzen::Wynik wynik =
        dzialanieNaPliku(logWymiany, "Import zdarzeń z pliku", m_plik, [&] { return m_import->importuj(); });
    m_model->przeladuj();
    emit zaimportowano();
    QString tekst = QStringLiteral("Dodano zdarzeń: %1. ").arg(wynik.dodane);
    if (wynik.zmienione > 0) {
        tekst += QStringLiteral("Zmieniono: %1. ").arg(wynik.zmienione);
    }
    tekst += QStringLiteral("Pominięto: %1.").arg(wynik.pominiete);
    m_kontekst.wiadomosci.WiadomoscOK(QStringLiteral("Import zdarzeń"), tekst);
    accept();
}
