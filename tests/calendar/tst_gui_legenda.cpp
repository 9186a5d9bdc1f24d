/*
 * Checks, for each of seven legend captions, that the colour square in a shown LegendaKalendarza
 * has a dark outline and a different fill. The square is taken from the widgets named with the
 * caption. Its grab is sampled at a corner, the opposite corner and the centre. The outline's grey
 * level must also lie far from the page background Wyglad::TLO.
 */
#include "Kontrolki.h"
#include "calendar/okna/LegendaKalendarza.h"
#include "gui/Wyglad.h"

#include <QImage>
#include <QTest>

// Kwadraty legendy widać na tle strony także w jasnych kolorach: każdy ma ciemny obrys,
// a w środku kolor rodzaju.
class TestLegenda : public QObject {
    Q_OBJECT

private slots:
    void kwadratyOdcinajaSieOdTla_data() {
        QTest::addColumn<QString>("podpis");
        for (const char* podpis : {"Urodziny", "Imieniny", "Rocznica", "Przypomnienie", "Święto (wolne)", "Ważny dzień",
                                   "Niedziela handlowa"}) {
            QTest::newRow(podpis) << QString::fromUtf8(podpis);
        }
    }
    void kwadratyOdcinajaSieOdTla() {
        QFETCH(QString, podpis);
        LegendaKalendarza legenda;
        legenda.show();
        QVERIFY(QTest::qWaitForWindowExposed(&legenda));
        QWidget* kwadrat = nullptr;
        // Any widget named with the caption that is not a QLabel is taken; if several match, the
        // last one found wins, and none fails the check below.
        for (QWidget* w : kontrolkiONazwie<QWidget>(&legenda, podpis)) {
            if (w->metaObject()->className() != QByteArray("QLabel")) {
                kwadrat = w;
            }
        }
        QVERIFY(kwadrat);
        const QImage obraz = kwadrat->grab().toImage();
        const QColor obrys = obraz.pixelColor(0, 0);
        const QColor srodek = obraz.pixelColor(obraz.width() / 2, obraz.height() / 2);
        // qGray below 100 of 255 counts as dark; on failure the message shows the colour's hex
        // name.
        QVERIFY2(qGray(obrys.rgb()) < 100, qPrintable(obrys.name()));
        QCOMPARE(obraz.pixelColor(obraz.width() - 1, obraz.height() - 1), obrys);
        QVERIFY(srodek != obrys);
        // Comparing against the background rather than the fill lets a pale fill still stand out
        // through its outline.
        QVERIFY(qAbs(qGray(obrys.rgb()) - qGray(Wyglad::TLO.rgb())) > 100);
        if (podpis == QStringLiteral("Przypomnienie")) {
            // Only one row saves the screenshot; without NOTULNIK_ZRZUTY the picture goes to /tmp.
            legenda.grab().save(qEnvironmentVariable("NOTULNIK_ZRZUTY", QStringLiteral("/tmp")) +
                                QStringLiteral("/legenda.png"));
        }
    }
};

QTEST_MAIN(TestLegenda)
#include "tst_gui_legenda.moc"
