#pragma once

#include <QString>
#include <QStringList>

class QUrl;

// Pulpit widziany przez program: otwieranie adresów, uruchamianie procesów, zasobnik.
// Testy nagrywają te wywołania zamiast naprawdę otwierać przeglądarkę.
class Pulpit {
public:
    virtual ~Pulpit() = default;
    virtual void otworzUrl(const QUrl& adres);
    // Proces niezależny od programu, argumenty listą (nigdy przez powłokę).
    virtual bool uruchom(const QString& program, const QStringList& argumenty);
    virtual bool jestZasobnik() const;
};
