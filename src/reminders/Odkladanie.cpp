/*
 * Computes when a postponed reminder returns: a fixed offset from now, 9:00 the next day, or the
 * chosen time today or tomorrow.
 */
#include "reminders/Odkladanie.h"

#include "core/ChwilaDnia.h"

QDateTime Odkladanie::kiedy(const QDateTime& teraz, Wybor wybor, const QTime& godzina) {
    switch (wybor) {
    case Wybor::Za10Minut:
        return teraz.addSecs(10 * 60);
    case Wybor::ZaGodzine:
        return teraz.addSecs(60 * 60);
    case Wybor::JutroO9:
        return QDateTime(teraz.date().addDays(1), QTime(9, 0));
    case Wybor::OGodzinie: {
        // Seconds are dropped, so a target equal to the current minute is already past and moves
        // to tomorrow.
        const QTime cel(godzina.hour(), godzina.minute());
        return cel > teraz.time() ? chwilaWDniu(teraz.date(), cel) : chwilaWDniu(teraz.date().addDays(1), cel);
    }
    }
    return teraz;
}
