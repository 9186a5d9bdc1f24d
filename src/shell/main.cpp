#include "shell/Tform1.h"
#include "store/Blad.h"
#include "store/Konserwacja.h"
#include "store/Magazyn.h"
#include "store/Zaopatrzenie.h"
#include "store/Zegar.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>
#include <iostream>

namespace {

void pokazBlad(const QString& tekst) {
    QMessageBox::critical(nullptr, QStringLiteral("Kalendarz & Notulnik"), tekst);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication aplikacja(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Kalendarz & Notulnik"));
    QTranslator tlumaczenieQt;
    if (tlumaczenieQt.load(QLocale(QLocale::Polish, QLocale::Poland), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&tlumaczenieQt);
    }

    const Sciezki sciezki = Sciezki::zSystemu();
    // Bez bazy startowej albo zapytania listy nie ma czego uruchamiać: koniec, zanim cokolwiek powstanie.
    if (auto brak = Zaopatrzenie::brakPlikuWymaganego(sciezki)) {
        std::cerr << brak->toStdString() << std::endl;
        return 1;
    }

    Zegar zegar;
    Magazyn magazyn(sciezki, zegar);
    try {
        for (const QString& komunikat : magazyn.uruchom()) {
            pokazBlad(komunikat);
        }
    } catch (const std::exception& e) {
        // Bez folderu danych i ustawień program nie ma gdzie pracować.
        std::cerr << e.what() << std::endl;
        pokazBlad(QString::fromUtf8(e.what()));
        return 1;
    }
    for (auto krok : {&usun_przyp_klik, &konserwacjaStartowa}) {
        try {
            krok(magazyn.baza);
        } catch (const std::exception& e) {
            pokazBlad(QString::fromUtf8(e.what()));
        }
    }

    Tform1 form1;
    form1.show();
    return aplikacja.exec();
}
