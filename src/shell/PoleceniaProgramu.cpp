/*
 * Runs program-wide commands through the shared Kontekst. A restart launches a new copy of the
 * executable with this process id and then emits zakonczProgram. A wipe of user entries runs only
 * after a yes/no question. The uninstaller runs as a child QProcess, and its trimmed standard
 * output is shown in a message box once it finishes.
 */
#include "shell/PoleceniaProgramu.h"

#include "events/Kasowanie.h"
#include "events/Magazyn.h"
#include "gui/Kontekst.h"
#include "gui/Pulpit.h"
#include "gui/Straznik.h"
#include "gui/Wiadomosci.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

PoleceniaProgramu::PoleceniaProgramu(Kontekst& kontekst, QObject* rodzic) : QObject(rodzic), m_kontekst(kontekst) {}

void PoleceniaProgramu::resetujProgram() {
    const QStringList argumenty{QStringLiteral("/pid:%1").arg(QCoreApplication::applicationPid())};
    // zakonczProgram is emitted only when pulpit.uruchom reports success; otherwise this copy
    // keeps running.
    if (m_kontekst.pulpit.uruchom(QCoreApplication::applicationFilePath(), argumenty)) {
        emit zakonczProgram();
    }
}

void PoleceniaProgramu::usunWszystko() {
    if (m_kontekst.wiadomosci.Wiadomosc(
            QStringLiteral("Kasowanie"),
            QStringLiteral("Czy na pewno chcesz skasować całą bazę danych? Wszystkie rekordy zostaną usunięte?"))) {
        usunWpisyUzytkownika(m_kontekst.magazyn.zapytania);
    }
}

void PoleceniaProgramu::odinstaluj() {
    const QString deinstalator = m_kontekst.magazyn.sciezki.program(QStringLiteral("unins000"));
    // A missing or non-executable uninstaller returns silently, with no message.
    if (!QFileInfo(deinstalator).isExecutable()) {
        return;
    }
    // Deinstalator mówi na wyjście; bez terminala nikt by tego nie zobaczył, więc pokazuje to program.
    auto* proces = new QProcess(this);
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    srodowisko.insert(QStringLiteral("NOTULNIK_Z_PROGRAMU"), QStringLiteral("1"));
    proces->setProcessEnvironment(srodowisko);
    // Standard input is the null device, so any read by the uninstaller sees end of input at once.
    proces->setStandardInputFile(QProcess::nullDevice());
    Wiadomosci& w = m_kontekst.wiadomosci;
    connect(proces, &QProcess::finished, this, strzezony(w, [proces, &w] {
                // deleteLater only schedules deletion, so reading the output below is still valid.
                proces->deleteLater();
                const QString tekst = QString::fromUtf8(proces->readAllStandardOutput()).trimmed();
                if (!tekst.isEmpty()) {
                    w.WiadomoscOK(QStringLiteral("Kalendarz & Notulnik"), tekst);
                }
            }));
    connect(proces, &QProcess::errorOccurred, this, [proces, &w, deinstalator](QProcess::ProcessError blad) {
        if (blad == QProcess::FailedToStart) {
            // finished does not follow a failed start, so this branch deletes the process itself.
            proces->deleteLater();
            pokazIZapiszBlad(w, QStringLiteral("Nie można uruchomić deinstalatora „%1”.").arg(deinstalator));
        }
    });
    proces->start(deinstalator, {});
}
