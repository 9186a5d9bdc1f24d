#pragma once

#include <QObject>

// Zdarzenia zasilania z logind: zgłasza wznowienie po uśpieniu.
// Subskrypcja z nazwą usługi org.freedesktop.login1, więc szyna ręczy za nadawcę;
// sygnał od kogokolwiek innego nie dociera. Bez szyny systemowej po prostu nic nie przychodzi.
class Zasilanie : public QObject {
    Q_OBJECT
public:
    explicit Zasilanie(QObject* rodzic = nullptr);
    // Łączy z szyną systemową. Dopiero po starcie: samo połączenie kosztowało przed pierwszym malowaniem.
    void podlacz();
    bool podlaczone() const { return m_podlaczone; }

signals:
    void wznowienie();

private slots:
    // Sygnał PrepareForSleep z logind: prawda przed uśpieniem, fałsz po wznowieniu.
    void przedUspieniem(bool zasypia);

private:
    bool m_podlaczone = false;
};
