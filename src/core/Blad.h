#pragma once

#include <QString>
#include <stdexcept>

// Jedyny własny typ wyjątku programu: niesie polski tekst dla użytkownika.
class Blad : public std::runtime_error {
public:
    explicit Blad(const QString& tekst) : std::runtime_error(tekst.toStdString()), m_tekst(tekst) {}
    const QString& tekst() const { return m_tekst; }

private:
    QString m_tekst;
};
