/*
 * A frameless, always-on-top, full-screen black window showing a large time text, an ESC hint and
 * a clickable X. Two timers hide it, both using m_czasEkran as their interval. m_zamykanie serves
 * the hourly showing and starts only through uruchomZamykanie. m_zamykanieProby serves the preview
 * and is started by pokazProbe. Every way of closing (Escape, the X, the window manager, either
 * timer) only hides the window, so the same instance is reused.
 */
#include "reminders/okna/OknoCzarnegoEkranu.h"

#include "gui/Wyglad.h"
#include "reminders/CzarnyEkran.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

namespace {

// Plain text, so the label text is never read as rich text.
QLabel* etykieta(const QString& nazwa, const QString& tekst, int pikseli, bool pogrubiona, QWidget* rodzic) {
    auto* l = new QLabel(tekst, rodzic);
    l->setObjectName(nazwa);
    QFont f = Wyglad::czcionka();
    f.setPixelSize(pikseli);
    f.setBold(pogrubiona);
    l->setFont(f);
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace

OknoCzarnegoEkranu::OknoCzarnegoEkranu(QWidget* rodzic)
    : QWidget(rodzic, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_czasEkran(CzarnyEkran::czasEkranMs(CzarnyEkran::POZYCJA_DOMYSLNA)) {
    setObjectName(QStringLiteral("czarny"));
    setWindowTitle(QStringLiteral("Czarny ekran"));
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    // Napisy białe z palety okna: arkusz stylów na etykietach kosztował przy każdym starcie.
    p.setColor(QPalette::WindowText, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);

    m_napisGodziny = etykieta(QStringLiteral("napisGodziny"), QString(), 64, false, this);
    m_podpowiedz = etykieta(QStringLiteral("podpowiedz"), QStringLiteral("Klawisz ESC - wyjście"), 16, false, this);
    m_podpowiedz->move(10, 6);
    m_krzyzyk = etykieta(QStringLiteral("krzyzyk"), QStringLiteral("X"), 19, true, this);
    m_krzyzyk->setAccessibleName(m_krzyzyk->text());
    m_krzyzyk->setCursor(Qt::PointingHandCursor);
    // The filter lets a left-button release on the X hide the window; see eventFilter.
    m_krzyzyk->installEventFilter(this);

    m_zamykanie.setObjectName(QStringLiteral("zamykanie"));
    m_zamykanieProby.setObjectName(QStringLiteral("zamykanieProby"));
    m_zamykanie.setInterval(m_czasEkran);
    connect(&m_zamykanie, &QTimer::timeout, this, &OknoCzarnegoEkranu::zamknijPoCzasie);
    connect(&m_zamykanieProby, &QTimer::timeout, this, &OknoCzarnegoEkranu::zamknijProbe);
}

void OknoCzarnegoEkranu::ustawCzasEkran(int ms) {
    m_czasEkran = ms;
    // On a running QTimer, setInterval also restarts it. The preview timer picks up the new value
    // at the next pokazProbe.
    m_zamykanie.setInterval(ms);
}

void OknoCzarnegoEkranu::uruchomZamykanie() {
    // Kept separate from pokazGodzine, so the caller decides when the countdown begins; a second
    // call restarts it.
    m_zamykanie.start();
}

void OknoCzarnegoEkranu::pokazGodzine(int godzina, int minuta) {
    pokaz(CzarnyEkran::tekstGodziny(godzina, minuta));
}

void OknoCzarnegoEkranu::pokazProbe(int godzina) {
    // The preview has its own timer, so it closes after m_czasEkran even when uruchomZamykanie is
    // never called.
    m_zamykanieProby.setInterval(m_czasEkran);
    m_zamykanieProby.start();
    pokaz(CzarnyEkran::tekstGodziny(godzina, 0));
}

void OknoCzarnegoEkranu::pokaz(const QString& tekst) {
    m_napisGodziny->setText(tekst);
    // Wymiary napisów liczone dopiero tu: trzy duże czcionki kosztowały przy każdym starcie programu.
    for (QLabel* l : {m_napisGodziny, m_podpowiedz, m_krzyzyk}) {
        l->adjustSize();
    }
    const QScreen* ekran = QGuiApplication::primaryScreen();
    // Covers the primary screen's size starting at (0, 0).
    setGeometry(QRect(QPoint(0, 0), ekran->size()));
    // Needs the final window size and the label sizes from adjustSize above, so it runs after
    // both.
    rozmiesc();
    showFullScreen();
    raise();
    activateWindow();
}

void OknoCzarnegoEkranu::rozmiesc() {
    // On 1920x1080 with a 200x80 label, the label goes to (860, 500).
    m_napisGodziny->move(width() / 2 - m_napisGodziny->width() / 2, height() / 2 - m_napisGodziny->height() / 2);
    m_krzyzyk->move(width() - m_krzyzyk->width() - 10, 5);
}

void OknoCzarnegoEkranu::zamknijPoCzasie() {
    hide();
    // QTimer repeats by default, so it is stopped; otherwise it would fire again every interval.
    m_zamykanie.stop();
}

void OknoCzarnegoEkranu::zamknijProbe() {
    hide();
    m_zamykanieProby.stop();
}

void OknoCzarnegoEkranu::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        // Any running timer keeps running and later hides the already hidden window.
        hide();
        return;
    }
    QWidget::keyPressEvent(e);
}

void OknoCzarnegoEkranu::closeEvent(QCloseEvent* e) {
    // Zamknięcie przez menedżera okien też tylko chowa: okno służy do końca programu.
    e->ignore();
    hide();
}

void OknoCzarnegoEkranu::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // Re-centres after every size change, including the switch to full screen.
    rozmiesc();
}

bool OknoCzarnegoEkranu::eventFilter(QObject* obiekt, QEvent* e) {
    if (obiekt == m_krzyzyk && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        hide();
        // Returning true consumes the release, so the label does not process it.
        return true;
    }
    return QWidget::eventFilter(obiekt, e);
}
