/*
 * Keeps the quick-description list sorted in memory with a Polish, case-insensitive collator. The
 * constructor sorts what was loaded, dodaj inserts each new entry at its sorted position, and
 * zapisz writes the whole list back. The reaction setting comes from the OknoOpisow group and is
 * mirrored in m_zapisanaReakcja, which zapiszReakcje keeps in step.
 */
#include "settings/SzybkieOpisy.h"

#include "settings/Ustawienia.h"
#include "settings/Zaopatrzenie.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

namespace {

const QString PLIK = QStringLiteral("opisy.dan");

// Porządek listy po polsku (ą po a, ł po l), bez względu na wielkość liter.
QCollator porzadek() {
    QCollator c(QLocale(QLocale::Polish, QLocale::Poland));
    c.setCaseSensitivity(Qt::CaseInsensitive);
    return c;
}

} // namespace

QString SzybkieOpisy::tekst(Reakcja reakcja) {
    switch (reakcja) {
    case Reakcja::Dodawaj:
        return QStringLiteral("dodawaj");
    case Reakcja::Nic:
        return QStringLiteral("nic");
    case Reakcja::Pytaj:
        // Pytaj and any value outside the enum both fall through to "pytaj".
        break;
    }
    return QStringLiteral("pytaj");
}

SzybkieOpisy::SzybkieOpisy(const Sciezki& sciezki, Ustawienia& ustawienia)
    : m_sciezka(sciezki.dane(PLIK)), m_ustawienia(ustawienia), m_plik(Zaopatrzenie::zaladujListe(sciezki, PLIK)) {
    sortuj();
    m_ustawienia.zapewnijIOdczytaj(Ustawienia::Grupa::OknoOpisow);
    // A stored value matching none of the three texts leaves the member at its default, Pytaj.
    for (Reakcja r : {Reakcja::Pytaj, Reakcja::Dodawaj, Reakcja::Nic}) {
        if (m_ustawienia.OpisReakcja == tekst(r)) {
            m_zapisanaReakcja = r;
        }
    }
}

void SzybkieOpisy::sortuj() {
    const QCollator c = porzadek();
    // A stable sort keeps entries the collator counts as equal, such as "Anna" and "anna", in file
    // order.
    std::stable_sort(m_plik.wpisy.begin(), m_plik.wpisy.end(),
                     [&c](const QString& a, const QString& b) { return c.compare(a, b) < 0; });
}

int SzybkieOpisy::indeks(const QString& opis) const {
    for (int i = 0; i < m_plik.wpisy.size(); ++i) {
        if (m_plik.wpisy[i].compare(opis, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

int SzybkieOpisy::dodaj(const QString& opis) {
    if (indeks(opis) >= 0) {
        return -1;
    }
    const QCollator c = porzadek();
    // upper_bound relies on the list already being sorted, and it places the new entry after any
    // entries that compare equal to it.
    const auto miejsce = std::upper_bound(m_plik.wpisy.begin(), m_plik.wpisy.end(), opis,
                                          [&c](const QString& a, const QString& b) { return c.compare(a, b) < 0; });
    const int i = int(miejsce - m_plik.wpisy.begin());
    m_plik.wpisy.insert(i, opis);
    return i;
}

void SzybkieOpisy::usun(int indeks) {
    if (indeks >= 0 && indeks < m_plik.wpisy.size()) {
        m_plik.wpisy.removeAt(indeks);
    }
}

void SzybkieOpisy::zapisz() const {
    m_plik.zapisz(m_sciezka);
}

void SzybkieOpisy::zapiszReakcje(Reakcja reakcja) {
    m_ustawienia.ustaw(&Ustawienia::OpisReakcja, tekst(reakcja));
    m_zapisanaReakcja = reakcja;
}

bool SzybkieOpisy::poZapisieZdarzenia(const QString& opis, Reakcja reakcja, const std::function<bool()>& zapytaj) {
    // Opis z podziałem wiersza rozpadłby się w pliku na kilka wpisów.
    if (reakcja == Reakcja::Nic || indeks(opis) >= 0 || opis.contains(u'\n') || opis.contains(u'\r')) {
        return false;
    }
    // zapytaj is called only for Pytaj; if it returns false, the list and the file stay unchanged.
    if (reakcja == Reakcja::Pytaj && !zapytaj()) {
        return false;
    }
    // dodaj cannot return -1 here, because indeks was checked above.
    dodaj(opis);
    zapisz();
    return true;
}
