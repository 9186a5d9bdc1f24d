#pragma once

#include "exchange/WpisImportu.h"

#include <vector>

class LiniePliku;
struct PostepCzytania;

// Kontakty vCard 2.1, 3.0 i 4.0 (biblioteka libvformat): urodziny (BDAY) i rocznice (ANNIVERSARY
// i pola rozszerzeń programów pocztowych i telefonów, także zdarzenia kontaktu z Androida) jako wpisy nazwane
// imieniem i nazwiskiem kontaktu. Data bez dnia albo miesiąca i data słowami to wpis pominięty z powodem.
namespace ImportVCard {

// Postęp w bajtach pliku; przerwany: wyjątek PostepCzytania::CzytaniePrzerwane.
std::vector<WpisImportu> czytaj(const LiniePliku& linie, PostepCzytania* postep = nullptr);

// Data z wartości BDAY/ANNIVERSARY: "1985-03-12", "19850312", "--0312", "--03-12", z godziną albo bez.
// rokPominiety: rok, który telefon wpisuje zamiast nieznanego (X-APPLE-OMIT-YEAR). Rok nieznany
// daje RokNieznany. Pusta data: wartość nieprawidłowa.
QDate data(const QString& wartosc, int rokPominiety = 0);

} // namespace ImportVCard
