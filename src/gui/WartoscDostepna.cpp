#include "gui/WartoscDostepna.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace {

constexpr char ZNACZNIK[] = "notulnikWartosc";

// Nazwa liczona przy każdym pytaniu czytnika: setText nie musi o niej pamiętać.
class Wartosc : public QAccessibleWidget {
public:
    explicit Wartosc(QLabel* etykieta) : QAccessibleWidget(etykieta, QAccessible::StaticText) {}

    QString text(QAccessible::Text rodzaj) const override {
        if (rodzaj != QAccessible::Name) {
            return QAccessibleWidget::text(rodzaj);
        }
        const auto* etykieta = static_cast<const QLabel*>(widget());
        const QString podpis = etykieta->accessibleName();
        const QString wartosc = etykieta->text();
        if (wartosc.isEmpty()) {
            return podpis;
        }
        // Wartość, która sama zaczyna się podpisem ("Znak zodiaku: Byk"), czytana bez powtórzenia.
        return wartosc.startsWith(podpis) ? wartosc : podpis + QStringLiteral(": ") + wartosc;
    }
};

QAccessibleInterface* fabryka(const QString&, QObject* obiekt) {
    auto* etykieta = qobject_cast<QLabel*>(obiekt);
    if (etykieta && etykieta->property(ZNACZNIK).toBool()) {
        return new Wartosc(etykieta);
    }
    return nullptr;
}

} // namespace

void nazwijWartosc(QLabel* etykieta, const QString& podpis) {
    static const bool zainstalowana = [] {
        QAccessible::installFactory(fabryka);
        return true;
    }();
    Q_UNUSED(zainstalowana);
    // Znacznik przed nazwą: zmiana nazwy może już zapytać o interfejs etykiety i go zapamiętać.
    etykieta->setProperty(ZNACZNIK, true);
    // Przy działającym czytniku ekranu etykieta mogła już dostać zwykły interfejs (np. przy nadaniu
    // tekstu): zapomniany, następne pytanie stworzy interfejs z wartością.
    if (QAccessible::isActive()) {
        QAccessibleInterface* stary = QAccessible::queryAccessibleInterface(etykieta);
        if (stary != nullptr && dynamic_cast<Wartosc*>(stary) == nullptr) {
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(stary));
        }
    }
    etykieta->setAccessibleName(podpis);
}
