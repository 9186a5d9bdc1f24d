#pragma once

class QDateTimeEdit;

// Pole daty lub godziny, w które po jednym kliknięciu da się wpisywać cyfry: klik zaznacza sekcję
// pod kursorem (jak wejście Tabem zaznacza pierwszą). Bez tego kursor stoi w pełnej sekcji "00"
// i pole odrzuca każdą wpisaną cyfrę.
void zaznaczajSekcjePoKliknieciu(QDateTimeEdit* pole);
