/*
 * Shows a modal dialog with one HH:mm time field preset to the given time, plus OK and Cancel
 * buttons, and blocks in exec() until it closes. Accepting returns the field's time; any other way
 * of closing returns nothing.
 */
#include "reminders/okna/WyborGodziny.h"

#include "gui/OknoDialogu.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QTimeEdit>

std::optional<QTime> zapytajOGodzine(QWidget* rodzic, const QTime& poczatkowa) {
    QDialog okno(rodzic);
    okno.setWindowTitle(QStringLiteral("Przypomnij później"));
    okno.setAccessibleName(okno.windowTitle());
    OknoDialogu::ustawTlo(&okno);
    auto* uklad = new QFormLayout(&okno);
    auto* godzina = new QTimeEdit(poczatkowa, &okno);
    godzina->setDisplayFormat(QStringLiteral("HH:mm"));
    godzina->setAccessibleName(QStringLiteral("Przypomnij o godzinie"));
    uklad->addRow(QStringLiteral("Przypomnij o godzinie:"), godzina);
    auto* przyciski = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &okno);
    // Each button gets its visible text as its accessible name, so screen readers announce the
    // same label that is shown.
    for (QAbstractButton* p : przyciski->buttons()) {
        p->setAccessibleName(p->text());
    }
    uklad->addRow(przyciski);
    QObject::connect(przyciski, &QDialogButtonBox::accepted, &okno, &QDialog::accept);
    QObject::connect(przyciski, &QDialogButtonBox::rejected, &okno, &QDialog::reject);
    godzina->setFocus();
    if (okno.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return godzina->time();
}
