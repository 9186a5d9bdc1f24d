#pragma once

#include <QObject>

// Zdarzenia zasilania z logind: wznowienie po uśpieniu przychodzi jako kod 7.
// Subskrypcja z nazwą usługi org.freedesktop.login1, więc szyna ręczy za nadawcę;
// sygnał od kogokolwiek innego nie dociera. Bez szyny systemowej po prostu nic nie przychodzi.
class Zasilanie : public QObject {
    Q_OBJECT
public:
    static constexpr int WZNOWIENIE = 7;

    explicit Zasilanie(QObject* rodzic = nullptr);
    // Łączy z szyną systemową. Dopiero po starcie: samo połączenie kosztowało przed pierwszym malowaniem.
    void podlacz();
    bool podlaczone() const { return m_podlaczone; }

signals:
    void WM_POWER_EVENT(int kod);

private slots:
    void PrepareForSleep(bool zasypia);

private:
    bool m_podlaczone = false;
};
