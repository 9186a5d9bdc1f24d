#pragma once

#include <QTime>
#include <optional>

class QWidget;

// Okienko "o godzinie…" dla "Przypomnij później": pole godziny, "OK" (Enter) i "Anuluj" (Esc).
// Brak wyniku: osoba zrezygnowała.
std::optional<QTime> zapytajOGodzine(QWidget* rodzic, const QTime& poczatkowa);
