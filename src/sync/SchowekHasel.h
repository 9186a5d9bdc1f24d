#pragma once

#include "sync/Hasla.h"

#include <QHash>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

// Hasło konta: w usłudze haseł pulpitu, a gdy jej nie ma, tylko w pamięci do końca działania programu
// (nigdy w ustawieniach, kopii zapasowej ani dzienniku). Moduł usługi ładowany przy pierwszym użyciu.
class SchowekHasel {
public:
    static inline const QString BRAK_USLUGI = QStringLiteral(
        "Brak usługi przechowywania haseł — hasło zostanie zapamiętane tylko do końca działania programu");

    // Plik modułu "hasla"; pusty albo zły: od razu tylko pamięć.
    explicit SchowekHasel(const QString& plikModulu);
    ~SchowekHasel();

    // `gotowe` dostaje pusty tekst albo polski komunikat (BRAK_USLUGI, gdy hasło zostało tylko w pamięci).
    void zapisz(const QString& klucz, const QString& haslo, std::function<void(const QString& komunikat)> gotowe);
    void odczytaj(const QString& klucz, std::function<void(const std::optional<QString>& haslo)> gotowe);
    void usun(const QString& klucz, std::function<void()> gotowe);

    // Ostatni zapis nie trafił do usługi haseł.
    bool tylkoWPamieci() const { return m_tylkoWPamieci; }

private:
    Hasla::Przechowalnia* przechowalnia();

    QString m_plikModulu;
    std::unique_ptr<Hasla::Przechowalnia> m_przechowalnia;
    bool m_tylkoWPamieci = false;
    QHash<QString, QString> m_wPamieci;
    std::shared_ptr<bool> m_zyje = std::make_shared<bool>(true);
};
