#include "shell/PoleceniaProgramu.h"

#include "gui/Kontekst.h"
#include "gui/Pulpit.h"
#include "gui/Wiadomosci.h"
#include "events/Kasowanie.h"
#include "events/Magazyn.h"

#include <QCoreApplication>
#include <QFileInfo>

PoleceniaProgramu::PoleceniaProgramu(Kontekst& kontekst, QObject* rodzic) : QObject(rodzic), m_kontekst(kontekst) {}

void PoleceniaProgramu::resetujProgram() {
    const QStringList argumenty{QStringLiteral("/pid:%1").arg(QCoreApplication::applicationPid())};
    if (m_kontekst.pulpit.uruchom(QCoreApplication::applicationFilePath(), argumenty)) {
        emit zakonczProgram();
    }
}

void PoleceniaProgramu::usunWszystko() {
    if (m_kontekst.wiadomosci.Wiadomosc(
            QStringLiteral("Kasowanie"),
            QStringLiteral("Czy napewno chcesz skasować całą bazę danych ?? Wszystkie rekordy zostaną usunięte ??"))) {
        usunWpisyUzytkownika(m_kontekst.magazyn.zapytania);
    }
}

void PoleceniaProgramu::odinstaluj() {
    const QString deinstalator = m_kontekst.magazyn.sciezki.program(QStringLiteral("unins000"));
    if (QFileInfo(deinstalator).isExecutable()) {
        m_kontekst.pulpit.uruchom(deinstalator, {});
    }
}
