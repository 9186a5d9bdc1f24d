/*
 * Test double for Pulpit. Every opened URL and every launched program is appended to public lists
 * for the test to inspect, and startUdany and zasobnik set what uruchom and jestZasobnik report.
 */
#pragma once

#include "gui/Pulpit.h"

#include <QList>
#include <QUrl>

// Pulpit na niby: zapisuje otwierane adresy i uruchamiane procesy; zasobnik do wyboru.
class PulpitNagrywajacy : public Pulpit {
public:
    struct Proces {
        QString program;
        QStringList argumenty;
    };

    void otworzUrl(const QUrl& adres) override { adresy.append(adres); }
    bool uruchom(const QString& program, const QStringList& argumenty) override {
        procesy.append({program, argumenty});
        return startUdany;
    }
    bool jestZasobnik() const override { return zasobnik; }

    QList<QUrl> adresy;
    QList<Proces> procesy;
    bool startUdany = true;
    bool zasobnik = true;
};
