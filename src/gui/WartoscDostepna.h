#pragma once

#include <QString>

class QLabel;

// Etykieta z wartością pod podpisem (np. "Data"): czytnik ekranu słyszy "Data: 17.05.2025r. (Sobota)",
// zawsze z bieżącym tekstem etykiety; pusta etykieta to sam podpis, a tekst zaczęty podpisem czytany
// jest bez powtórzenia. Nazwa dostępna kontrolki zostaje
// podpisem, po niej kontrolkę się znajduje.
void nazwijWartosc(QLabel* etykieta, const QString& podpis);
