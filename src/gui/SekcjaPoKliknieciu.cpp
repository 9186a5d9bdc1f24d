/*
 * Watches left-button releases on the inner line edit of a date-time field and selects the section
 * under the cursor.
 */
#include "gui/SekcjaPoKliknieciu.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

class ZaznaczenieSekcji : public QObject {
public:
    // The filter is parented to the date field, so it is deleted together with the field.
    explicit ZaznaczenieSekcji(QDateTimeEdit* pole) : QObject(pole), m_pole(pole) {}

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override {
        // Po naciśnięciu kursor już stoi w klikniętej sekcji; przeciągnięcie zostawia swoje zaznaczenie.
        if (zdarzenie->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(zdarzenie)->button() == Qt::LeftButton &&
            !static_cast<QLineEdit*>(obiekt)->hasSelectedText()) {
            m_pole->setSelectedSection(m_pole->currentSection());
        }
        // The event is never consumed, so the line edit still handles the release normally.
        return QObject::eventFilter(obiekt, zdarzenie);
    }

private:
    QDateTimeEdit* m_pole;
};

} // namespace

void zaznaczajSekcjePoKliknieciu(QDateTimeEdit* pole) {
    // If no line edit child is found, no filter is installed and clicks behave as before.
    if (auto* tekst = pole->findChild<QLineEdit*>()) {
        tekst->installEventFilter(new ZaznaczenieSekcji(pole));
    }
}
