#include "reminders/okna/PowiadomieniePrzypomnien.h"

#include "reminders/TrescPowiadomienia.h"
#include "reminders/okna/OknoPrzypomnienia.h"
#include "settings/Ustawienia.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>

namespace {

const QString NAZWA_PAKIETU = QStringLiteral("kalendarz-notulnik");
// "default" to kliknięcie w sam dymek i zarazem "Pokaż": usługa, która rysuje akcję domyślną jako przycisk,
// pokazuje go z tym podpisem, więc drugi przycisk "Pokaż" stałby obok pierwszego.
const QString AKCJA_DOMYSLNA = QStringLiteral("default");
const QString AKCJA_POZNIEJ = QStringLiteral("przypomnij-pozniej");

QVariantMap wskazowki() {
    // Pilność zwykła (1, bajt): przypomnienie nie jest alarmem, nie może wisieć bez końca.
    return {{QStringLiteral("urgency"), QVariant::fromValue<uchar>(1)},
            {QStringLiteral("desktop-entry"), NAZWA_PAKIETU}};
}

} // namespace

PowiadomieniePrzypomnien::PowiadomieniePrzypomnien(OknoPrzypomnienia& okno, const Ustawienia& ustawienia,
                                                   const QString& ikona, QDBusConnection szyna, QObject* rodzic)
    : QObject(rodzic), m_okno(okno),
      m_powiadomienie(QStringLiteral("Kalendarz & Notulnik"), ikona, wskazowki(), std::move(szyna)) {
    connect(&okno, &OknoPrzypomnienia::pokazano, this, [this, &ustawienia](const WynikSprawdzenia& wynik) {
        if (!ustawienia.stPowiadomieniePulpitu) {
            return;
        }
        const TrescPowiadomienia tresc = trescPowiadomienia(wynik.linie);
        m_powiadomienie.pokaz(
            {tresc.tytul,
             tresc.linie.join(u'\n'),
             {AKCJA_DOMYSLNA, QStringLiteral("Pokaż"), AKCJA_POZNIEJ, QStringLiteral("Przypomnij później")}});
    });
    // Nowy wynik chowa okno i zaraz pokazuje: wycofanie tylko wtedy, gdy okno zostało schowane.
    connect(&okno, &OknoPrzypomnienia::schowano, this, [this] {
        QTimer::singleShot(0, this, [this] {
            if (!m_okno.isVisible()) {
                m_powiadomienie.wycofaj();
            }
        });
    });
    connect(&m_powiadomienie, &PowiadomieniePulpitu::odrzucone, &okno, &QWidget::hide);
    connect(&m_powiadomienie, &PowiadomieniePulpitu::akcjaWybrana, this, [this](const QString& klucz) {
        if (klucz == AKCJA_DOMYSLNA) {
            pokazOkno();
        } else if (klucz == AKCJA_POZNIEJ) {
            emit przypomnijPozniejZadane();
        }
    });
}

QString PowiadomieniePrzypomnien::ikonaProgramu(const QString& folderProgramu) {
    const QFileInfo logo(QDir(folderProgramu).filePath(QStringLiteral("icons/logo.png")));
    return logo.exists() ? QUrl::fromLocalFile(logo.absoluteFilePath()).toString() : NAZWA_PAKIETU;
}

void PowiadomieniePrzypomnien::pokazOkno() {
    m_okno.show();
    m_okno.raise();
    m_okno.activateWindow();
}
