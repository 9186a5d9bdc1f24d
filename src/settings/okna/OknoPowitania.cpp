/*
 * Builds a first-run dialog with one checkbox for each of four boolean settings, each preset from
 * the current Ustawienia, and on "Zapisz" writes back only the boxes the user changed. The
 * constructor fills m_wybory with pairs of checkbox and member pointer, and zapisz walks the same
 * pairs in the same order. The start-with-system choice goes through przelaczAutostart, and the
 * other three go through Ustawienia::ustaw. After writing, the dialog emits zapisane and closes as
 * accepted.
 */
#include "settings/okna/OknoPowitania.h"

#include "gui/Autostart.h"
#include "gui/Kontekst.h"
#include "gui/OknoDialogu.h"
#include "gui/Podpisana.h"
#include "gui/Straznik.h"
#include "gui/Wyglad.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

const QString OknoPowitania::TYTUL = QStringLiteral("Witaj w programie Kalendarz & Notulnik");

OknoPowitania::OknoPowitania(Kontekst& kontekst, QWidget* rodzic) : QDialog(rodzic), m_kontekst(kontekst) {
    setWindowTitle(TYTUL);
    setAccessibleName(TYTUL);
    OknoDialogu::ustawTlo(this);

    auto* uklad = new QVBoxLayout(this);
    uklad->setSpacing(Wyglad::zProjektu(10));
    uklad->setContentsMargins(Wyglad::zProjektu(24), Wyglad::zProjektu(20), Wyglad::zProjektu(24),
                              Wyglad::zProjektu(20));
    auto* naglowek = new QLabel(TYTUL, this);
    QFont duza = naglowek->font();
    duza.setBold(true);
    duza.setPointSizeF(duza.pointSizeF() * 1.4);
    naglowek->setFont(duza);
    naglowek->setAccessibleName(TYTUL);
    uklad->addWidget(naglowek);
    const QString wstep =
        QStringLiteral("Od teraz program sam będzie robił to, co niżej. Odznacz to, czego nie chcesz:");
    auto* opis = new QLabel(wstep, this);
    opis->setAccessibleName(wstep);
    uklad->addWidget(opis);

    // Each entry pairs a visible label with the member pointer of the bool it controls, and this
    // order is the order of the rows and of m_wybory.
    const std::pair<const char*, bool Ustawienia::*> wybory[] = {
        {"Uruchamiaj program razem z systemem (czeka ukryty w zasobniku)", &Ustawienia::RunWindows},
        {"Sprawdzaj przypomnienia przy starcie systemu i pokazuj nadchodzące zdarzenia", &Ustawienia::stSprStart},
        {"Co pełną godzinę zaciemniaj na chwilę cały ekran i pokazuj godzinę", &Ustawienia::ekran_co_godzine},
        {"Co pełną godzinę odtwarzaj sygnał dźwiękowy", &Ustawienia::dzwiek_co_godzine},
    };
    const Ustawienia& u = kontekst.ustawienia();
    for (const auto& [podpis, pole] : wybory) {
        auto* poleWyboru = podpisana<QCheckBox>(QString::fromUtf8(podpis), this);
        poleWyboru->setChecked(u.*pole);
        uklad->addWidget(poleWyboru);
        m_wybory.append({poleWyboru, pole});
    }
    const QString stopka = QStringLiteral("Każdą z tych rzeczy zmienisz później na stronie „Ustawienia”.");
    auto* uwaga = new QLabel(stopka, this);
    uwaga->setAccessibleName(stopka);
    uklad->addWidget(uwaga);

    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    auto* zapis = podpisana<QPushButton>(QStringLiteral("Zapisz"), this);
    zapis->setDefault(true);
    zapis->setMinimumWidth(Wyglad::zProjektu(120));
    przyciski->addWidget(zapis);
    uklad->addLayout(przyciski);
    // SetFixedSize makes the dialog take exactly its layout's size hint, so it can't be resized.
    uklad->setSizeConstraint(QLayout::SetFixedSize);
    connect(zapis, &QPushButton::clicked, this, strzezony(kontekst.wiadomosci, [this] { zapisz(); }));
    // first() needs a non-empty m_wybory; the loop above always adds four entries, so focus lands
    // on the start-with-system box.
    m_wybory.first().first->setFocus();
}

void OknoPowitania::zapisz() {
    Ustawienia& u = m_kontekst.ustawienia();
    for (const auto& [pole, klucz] : std::as_const(m_wybory)) {
        const bool wybrane = pole->isChecked();
        // An untouched box still equals the stored value it was preset from, so nothing is written
        // and autostart is left alone.
        if (u.*klucz == wybrane) {
            continue;
        }
        // Start z systemem to także wpis autostartu, jak na stronie ustawień.
        if (klucz == &Ustawienia::RunWindows) {
            // RunWindows is handed to przelaczAutostart instead of ustaw, as the settings page's
            // autostart switch also does.
            przelaczAutostart(m_kontekst.autostart, u, wybrane);
        } else {
            u.ustaw(klucz, wybrane);
        }
    }
    // The signal goes out before accept(), so receivers run while the dialog is still open and the
    // values are already saved.
    emit zapisane();
    accept();
}
