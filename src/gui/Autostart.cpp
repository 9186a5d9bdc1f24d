/*
 * Writes and removes an XDG desktop entry that starts the program hidden at login. tresc builds
 * the entry, quoting the path first by Exec rules and then by general string-value rules. wlacz
 * writes the file atomically, and only when it differs from what is on disk; wylacz deletes it.
 * przelaczAutostart changes the RunWindows setting only after the file step succeeds, since a
 * thrown Blad skips the setting.
 */
#include "gui/Autostart.h"

#include "core/Blad.h"
#include "settings/Ustawienia.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// Argument w cudzysłowie: ", `, $ i \ poprzedzone ukośnikiem; % podwojony dla pola Exec.
QString argumentExec(const QString& tekst) {
    // Example: /opt/a b$/x becomes "/opt/a b\$/x" here, and wartoscTekstowa then doubles the
    // backslash to "/opt/a b\\$/x".
    QString wynik = QStringLiteral("\"");
    for (QChar z : tekst) {
        if (z == u'"' || z == u'`' || z == u'$' || z == u'\\') {
            wynik += u'\\';
        }
        wynik += z;
    }
    wynik += u'"';
    // % is doubled after quoting, so it never gets a backslash.
    return wynik.replace(u'%', QStringLiteral("%%"));
}

// Ogólne reguły wartości tekstowej wpisu, stosowane na końcu.
QString wartoscTekstowa(QString tekst) {
    // The backslash is replaced first; otherwise the backslashes added by the later replacements
    // would be doubled again.
    return tekst.replace(u'\\', QStringLiteral("\\\\"))
        .replace(u'\n', QStringLiteral("\\n"))
        .replace(u'\t', QStringLiteral("\\t"))
        .replace(u'\r', QStringLiteral("\\r"));
}

} // namespace

Autostart::Autostart(const QString& sciezkaWpisu, const QString& sciezkaProgramu)
    : m_wpis(sciezkaWpisu), m_program(sciezkaProgramu) {}

QString Autostart::domyslnyWpis() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/kalendarz-notulnik.desktop");
}

QString Autostart::tresc(const QString& sciezkaProgramu) {
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Kalendarz & Notulnik\n"
                          "Comment=Kalendarz z przypomnieniami, uruchamiany w zasobniku\n"
                          "Exec=%1 /ukryj\n"
                          "Icon=kalendarz-notulnik\n"
                          "Terminal=false\n")
        .arg(wartoscTekstowa(argumentExec(sciezkaProgramu)));
}

void Autostart::wlacz() const {
    // These same bytes are compared and written, so a repeated call with the same path changes
    // nothing.
    const QByteArray nowa = tresc(m_program).toUtf8();
    QFile obecny(m_wpis);
    // Ten sam wpis co na dysku: nie ma czego zapisywać (tak jest przy prawie każdym starcie).
    if (obecny.open(QIODevice::ReadOnly) && obecny.readAll() == nowa) {
        return;
    }
    const QString folder = QFileInfo(m_wpis).absolutePath();
    QSaveFile plik(m_wpis);
    // mkpath creates the autostart folder when it is absent. QSaveFile replaces the entry only at
    // commit, so a failure leaves the old file in place.
    if (!QDir().mkpath(folder) || !plik.open(QIODevice::WriteOnly) || plik.write(nowa) < 0 || !plik.commit()) {
        throw Blad(QStringLiteral("Nie można zapisać wpisu autostartu „%1”.").arg(m_wpis));
    }
}

void Autostart::wylacz() const {
    // A missing entry is not an error.
    if (QFileInfo::exists(m_wpis) && !QFile::remove(m_wpis)) {
        throw Blad(QStringLiteral("Nie można usunąć wpisu autostartu „%1”.").arg(m_wpis));
    }
}

bool Autostart::jest() const {
    return QFileInfo::exists(m_wpis);
}

void przelaczAutostart(Autostart& autostart, Ustawienia& ustawienia, bool zaznaczone) {
    if (zaznaczone) {
        autostart.wlacz();
    } else {
        autostart.wylacz();
    }
    // Reached only when wlacz or wylacz did not throw.
    ustawienia.ustaw(&Ustawienia::RunWindows, zaznaczone);
}
