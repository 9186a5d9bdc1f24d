#pragma once

#include "gui/PowiadomieniePulpitu.h"

#include <QObject>

class OknoPrzypomnienia;
class Ustawienia;

// Powiadomienie pulpitu towarzyszące oknu przypomnień: idzie za każdym pokazanym wynikiem
// (gdy włączone w ustawieniach), znika z zamknięciem okna, a odrzucone przez użytkownika chowa okno.
class PowiadomieniePrzypomnien : public QObject {
    Q_OBJECT
public:
    // ikona: nazwa z motywu albo adres file:// obrazka programu.
    PowiadomieniePrzypomnien(OknoPrzypomnienia& okno, const Ustawienia& ustawienia, const QString& ikona,
                             QDBusConnection szyna, QObject* rodzic = nullptr);

    // Ikona dla folderu programu: jego logo, a bez niego ikona zainstalowana z pakietem.
    static QString ikonaProgramu(const QString& folderProgramu);

signals:
    // Akcja "Przypomnij później" wybrana w powiadomieniu.
    void przypomnijPozniejZadane();

private:
    void pokazOkno();

    OknoPrzypomnienia& m_okno;
    PowiadomieniePulpitu m_powiadomienie;
};
