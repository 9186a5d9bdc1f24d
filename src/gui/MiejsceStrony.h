#pragma once

#include <QWidget>
#include <functional>
#include <vector>

class Strona;

// Miejsce strony w zestawie stron okna głównego. Strona powstaje dopiero przy pierwszym
// otwarciu: start buduje tylko to, co widać, a pamięć zajmują tylko otwarte strony.
class MiejsceStrony : public QWidget {
    Q_OBJECT
public:
    using Fabryka = std::function<Strona*()>;
    explicit MiejsceStrony(Fabryka fabryka, QWidget* rodzic = nullptr);

    // Strona, zbudowana przy pierwszym wywołaniu.
    Strona* strona();
    // Strona, jeśli już powstała; inaczej nullptr.
    Strona* zbudowana() const { return m_strona; }
    // Połączenia ze stroną: od razu, gdy już jest, albo zaraz po jej zbudowaniu (w kolejności dodania).
    void przyStronie(std::function<void(Strona&)> polacz);

private:
    Fabryka m_fabryka;
    Strona* m_strona = nullptr;
    std::vector<std::function<void(Strona&)>> m_czekajace;
};
