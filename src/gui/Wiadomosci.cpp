/*
 * Shows the program's two kinds of message box and turns the user's choice into a bool. Each
 * public call packs title and text into a Komunikat and passes it to the virtual pokaz, which
 * picks a visible parent, has zbuduj build the box, runs it modally and lets odpowiedzTak read the
 * clicked button. Information boxes use OknoInformacji, which sets a property in closeEvent;
 * odpowiedzTak then answers false, so Esc or the title-bar close button never count as "OK".
 */
#include "gui/Wiadomosci.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

namespace {

// Dynamic property set on an information box closed through closeEvent; odpowiedzTak returns false
// whenever it is set.
const char* const BEZ_OK = "zamknietoBezOK";

// Informacja z jednym przyciskiem: QMessageBox uznałby Esc i krzyżyk za wybór "OK",
// a "OK" ma znaczyć tylko naciśnięcie tego przycisku.
class OknoInformacji : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    // Esc is routed to close() instead of the base handler, so it reaches closeEvent and leaves
    // the BEZ_OK mark rather than acting as a button.
    void keyPressEvent(QKeyEvent* e) override {
        if (e->matches(QKeySequence::Cancel)) {
            close();
            return;
        }
        QMessageBox::keyPressEvent(e);
    }
    void closeEvent(QCloseEvent* e) override {
        // The mark stays on the box after exec returns, where odpowiedzTak reads it.
        setProperty(BEZ_OK, true);
        QMessageBox::closeEvent(e);
    }
};

} // namespace

bool Wiadomosci::Wiadomosc(const QString& Tytul, const QString& Tresc) {
    return pokaz({Rodzaj::TakNie, Tytul, Tresc});
}

bool Wiadomosci::WiadomoscOK(const QString& Tytul, const QString& Tresc) {
    return pokaz({Rodzaj::OK, Tytul, Tresc});
}

void Wiadomosci::pokazBlad(const QString& tekst) {
    // Error text goes out with zwyklyTekst set: shown literally as plain text with a warning icon,
    // and the answer is discarded.
    pokaz({Rodzaj::OK, QStringLiteral("Kalendarz & Notulnik"), tekst, true});
}

bool Wiadomosci::pokaz(const Komunikat& k) {
    // Rodzic ukryty w zasobniku nie może zasłaniać okienka: wtedy okienko samodzielne.
    QWidget* rodzic = m_rodzic && m_rodzic->isVisible() ? m_rodzic : nullptr;
    const std::unique_ptr<QMessageBox> okno = zbuduj(k, rodzic);
    okno->exec();
    return odpowiedzTak(*okno);
}

// Escapes everything except <b> and </b>: "a<b>x</b> & y\nz" becomes "a<b>x</b> &amp; y<br>z".
QString Wiadomosci::html(const QString& tresc) {
    static const QRegularExpression znacznik(QStringLiteral("(</?b>)"));
    QString wynik;
    qsizetype poczatek = 0;
    for (auto it = znacznik.globalMatch(tresc); it.hasNext();) {
        const auto m = it.next();
        wynik += tresc.mid(poczatek, m.capturedStart() - poczatek).toHtmlEscaped();
        wynik += m.captured();
        poczatek = m.capturedEnd();
    }
    wynik += tresc.mid(poczatek).toHtmlEscaped();
    // Newlines are replaced after escaping, so the inserted <br> is not escaped itself.
    return wynik.replace(u'\n', QStringLiteral("<br>"));
}

std::unique_ptr<QMessageBox> Wiadomosci::zbuduj(const Komunikat& k, QWidget* rodzic) {
    std::unique_ptr<QMessageBox> okno =
        k.rodzaj == Rodzaj::OK ? std::make_unique<OknoInformacji>(rodzic) : std::make_unique<QMessageBox>(rodzic);
    okno->setWindowTitle(k.tytul);
    okno->setTextFormat(k.zwyklyTekst ? Qt::PlainText : Qt::RichText);
    okno->setText(k.zwyklyTekst ? k.tresc : html(k.tresc));
    if (k.rodzaj == Rodzaj::TakNie) {
        okno->setIcon(QMessageBox::Question);
        okno->addButton(QStringLiteral("Tak"), QMessageBox::YesRole);
        QPushButton* nie = okno->addButton(QStringLiteral("Nie"), QMessageBox::NoRole);
        // "Nie" is both default and escape button, so Enter without moving focus and Esc both
        // answer no.
        okno->setDefaultButton(nie);
        okno->setEscapeButton(nie);
    } else {
        okno->setIcon(k.zwyklyTekst ? QMessageBox::Warning : QMessageBox::Information);
        QPushButton* ok = okno->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        okno->setDefaultButton(ok);
    }
    return okno;
}

bool Wiadomosci::odpowiedzTak(const QMessageBox& okno) {
    const QAbstractButton* klikniety = okno.clickedButton();
    // No clicked button, or a close that set BEZ_OK, means no.
    if (!klikniety || okno.property(BEZ_OK).toBool()) {
        return false;
    }
    const QMessageBox::ButtonRole rola = okno.buttonRole(const_cast<QAbstractButton*>(klikniety));
    // "Tak" carries YesRole and "OK" AcceptRole; "Nie" has NoRole and gives false.
    return rola == QMessageBox::YesRole || rola == QMessageBox::AcceptRole;
}
