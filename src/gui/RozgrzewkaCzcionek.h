#pragma once

#include <thread>

// Konfiguracja czcionek systemu (pliki XML i pamięć podręczna fontconfig, kilka milisekund) czytana
// na drugim rdzeniu od pierwszej chwili programu, zanim Qt sięgnie po pierwszą czcionkę w oknie
// głównym. fontconfig jest bezpieczny dla wątków: gdyby Qt zdążył pierwszy, zrobi to sam, jak dotąd.
class RozgrzewkaCzcionek {
public:
    RozgrzewkaCzcionek();
    ~RozgrzewkaCzcionek();
    RozgrzewkaCzcionek(const RozgrzewkaCzcionek&) = delete;
    RozgrzewkaCzcionek& operator=(const RozgrzewkaCzcionek&) = delete;

private:
    std::thread m_watek;
};
