/*
 * Runs Qt's own file dialog in Polish to pick one file for saving or opening, returning its path
 * or an empty string on cancel. doZapisu and doOtwarcia both go through wybierz, which picks a
 * visible parent, has the static zbuduj configure the dialog, runs it modally and takes the first
 * selected file. filtrQt converts the "description|patterns" filter form into Qt's form before
 * zbuduj sets it.
 */
#include "gui/WyborPliku.h"

#include <QLocale>

QString WyborPliku::doZapisu(const QString& tytul, const QString& filtr, const QString& proponowanaNazwa) {
    return wybierz(QFileDialog::AcceptSave, tytul, filtr, proponowanaNazwa);
}

QString WyborPliku::doOtwarcia(const QString& tytul, const QString& filtr) {
    return wybierz(QFileDialog::AcceptOpen, tytul, filtr, {});
}

QString WyborPliku::wybierz(QFileDialog::AcceptMode tryb, const QString& tytul, const QString& filtr,
                            const QString& proponowanaNazwa) {
    // Rodzic ukryty w zasobniku nie może zasłaniać okna: wtedy okno samodzielne.
    QWidget* rodzic = m_rodzic && m_rodzic->isVisible() ? m_rodzic : nullptr;
    const std::unique_ptr<QFileDialog> okno = zbuduj(tryb, tytul, filtr, proponowanaNazwa, rodzic);
    // A rejected dialog and an empty selection both give an empty string, which callers read as
    // cancelled.
    if (okno->exec() != QDialog::Accepted || okno->selectedFiles().isEmpty()) {
        return {};
    }
    return okno->selectedFiles().constFirst();
}

std::unique_ptr<QFileDialog> WyborPliku::zbuduj(QFileDialog::AcceptMode tryb, const QString& tytul,
                                                const QString& filtr, const QString& proponowanaNazwa,
                                                QWidget* rodzic) {
    auto okno = std::make_unique<QFileDialog>(rodzic, tytul);
    // Okno Qt, nie pulpitu: podpisy po polsku niezależnie od języka systemu.
    okno->setOption(QFileDialog::DontUseNativeDialog);
    // The dialog never asks about overwriting; the caller decides.
    okno->setOption(QFileDialog::DontConfirmOverwrite);
    okno->setLocale(QLocale(QLocale::Polish, QLocale::Poland));
    okno->setAcceptMode(tryb);
    // Saving accepts a name that does not exist yet; opening requires an existing file.
    okno->setFileMode(tryb == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // For the "description|patterns" form the pattern list is hidden, so only the description
    // shows.
    if (filtr.contains(u'|')) {
        okno->setOption(QFileDialog::HideNameFilterDetails);
    }
    okno->setNameFilter(filtrQt(filtr));
    okno->setLabelText(QFileDialog::LookIn, QStringLiteral("Szukaj w:"));
    okno->setLabelText(QFileDialog::FileName, QStringLiteral("Nazwa pliku:"));
    okno->setLabelText(QFileDialog::FileType, QStringLiteral("Pliki typu:"));
    okno->setLabelText(QFileDialog::Accept,
                       tryb == QFileDialog::AcceptSave ? QStringLiteral("Zapisz") : QStringLiteral("Otwórz"));
    okno->setLabelText(QFileDialog::Reject, QStringLiteral("Anuluj"));
    if (!proponowanaNazwa.isEmpty()) {
        okno->selectFile(proponowanaNazwa);
    }
    return okno;
}

// Text without '|' is returned unchanged as a Qt filter. Example: "Kopia (*.prz)|*.*" gives "Kopia
// (*.prz) (*)", and "Tekst|*.txt; *.csv" gives "Tekst (*.txt *.csv)".
QString WyborPliku::filtrQt(const QString& filtr) {
    const qsizetype kreska = filtr.indexOf(u'|');
    if (kreska < 0) {
        return filtr;
    }
    // Qt bierze wzorce z ostatniego nawiasu; opis z własnym nawiasem zostaje tekstem.
    // "*.*" znaczy każdy plik, także bez kropki, a u Qt wymagałby kropki.
    QStringList wzorce = filtr.mid(kreska + 1).split(u';', Qt::SkipEmptyParts);
    for (QString& w : wzorce) {
        // Each pattern is trimmed, so " *.*" is also recognised.
        w = w.trimmed() == QStringLiteral("*.*") ? QStringLiteral("*") : w.trimmed();
    }
    return filtr.left(kreska) + QStringLiteral(" (") + wzorce.join(u' ') + u')';
}
