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

QLabel* etykieta(const QString& tekst, int pikseli, bool pogrubiona, QWidget* rodzic) {
    auto* l = new QLabel(tekst, rodzic);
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

    Label1 = etykieta(QString(), 64, false, this);
    Label2 = etykieta(QStringLiteral("Klawisz ESC - wyjście"), 16, false, this);
    Label2->move(10, 6);
    Label3 = etykieta(QStringLiteral("X"), 19, true, this);
    Label3->setCursor(Qt::PointingHandCursor);
    Label3->installEventFilter(this);

    Timer2.setInterval(m_czasEkran);
    connect(&Timer2, &QTimer::timeout, this, &OknoCzarnegoEkranu::Timer2Timer);
    connect(&TimerCzarnySpr, &QTimer::timeout, this, &OknoCzarnegoEkranu::TimerCzarnySprTimer);
}

void OknoCzarnegoEkranu::ustawCzasEkran(int ms) {
    m_czasEkran = ms;
    Timer2.setInterval(ms);
}

void OknoCzarnegoEkranu::pokazGodzine(int godzina, int minuta) {
    pokaz(CzarnyEkran::tekstGodziny(godzina, minuta));
}

void OknoCzarnegoEkranu::pokazProbe(int godzina) {
    TimerCzarnySpr.setInterval(m_czasEkran);
    TimerCzarnySpr.start();
    pokaz(CzarnyEkran::tekstGodziny(godzina, 0));
}

void OknoCzarnegoEkranu::pokaz(const QString& tekst) {
    Label1->setText(tekst);
    // Wymiary napisów liczone dopiero tu: trzy duże czcionki kosztowały przy każdym starcie programu.
    for (QLabel* l : {Label1, Label2, Label3}) {
        l->adjustSize();
    }
    const QScreen* ekran = QGuiApplication::primaryScreen();
    setGeometry(QRect(QPoint(0, 0), ekran->size()));
    rozmiesc();
    showFullScreen();
    raise();
    activateWindow();
}

void OknoCzarnegoEkranu::rozmiesc() {
    Label1->move(width() / 2 - Label1->width() / 2, height() / 2 - Label1->height() / 2);
    Label3->move(width() - Label3->width() - 10, 5);
}

void OknoCzarnegoEkranu::Timer2Timer() {
    hide();
    Timer2.stop();
}

void OknoCzarnegoEkranu::TimerCzarnySprTimer() {
    hide();
    TimerCzarnySpr.stop();
}

void OknoCzarnegoEkranu::Label3Click() {
    hide();
}

void OknoCzarnegoEkranu::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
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
    rozmiesc();
}

bool OknoCzarnegoEkranu::eventFilter(QObject* obiekt, QEvent* e) {
    if (obiekt == Label3 && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        Label3Click();
        return true;
    }
    return QWidget::eventFilter(obiekt, e);
}
