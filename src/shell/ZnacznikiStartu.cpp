#include "shell/ZnacznikiStartu.h"

#include <QAbstractEventDispatcher>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <memory>

namespace {

qint64 teraz() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

ZnacznikiStartu::ZnacznikiStartu(QWidget& okno) : m_okno(okno) {
    m_okno.installEventFilter(this);
}

void ZnacznikiStartu::startZakonczony() {
    auto* dyspozytor = QAbstractEventDispatcher::instance();
    auto polaczenie = std::make_shared<QMetaObject::Connection>();
    *polaczenie = connect(dyspozytor, &QAbstractEventDispatcher::aboutToBlock, this, [this, polaczenie] {
        m_bezczynnosc = teraz();
        disconnect(*polaczenie);
    });
}

bool ZnacznikiStartu::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (zdarzenie->type() == QEvent::Paint) {
        // Malowanie okna i jego dzieci oraz wysłanie obrazu kończą się przed następnym obrotem pętli.
        m_okno.removeEventFilter(this);
        QTimer::singleShot(0, this, [this] { m_malowanie = teraz(); });
    }
    return QObject::eventFilter(obiekt, zdarzenie);
}
