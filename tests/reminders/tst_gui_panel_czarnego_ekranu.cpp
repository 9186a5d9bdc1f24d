#include "SrodowiskoBazy.h"
#include "reminders/okna/Kurant.h"
#include "reminders/okna/PanelCzarnegoEkranu.h"
#include "reminders/okna/OknoCzarnegoEkranu.h"
#include "core/Blad.h"
#include "settings/PlikIni.h"
#include "settings/Ustawienia.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>

// Suwak czasu czarnego ekranu i przycisk próby na prawdziwym pliku ustawień.
class TestPanelCzarnegoEkranu : public QObject {
    Q_OBJECT

    struct Panel {
        SrodowiskoBazy s;
        OknoCzarnegoEkranu czarny;
        Kurant kurant{s.folder.sciezki()};
        QStringList bledy; // to, co strażnik pokazałby w okienku błędu
        std::unique_ptr<PanelCzarnegoEkranu> panel;

        explicit Panel(const QString& czasEkran = QStringLiteral("2")) {
            s.magazyn.ustawienia->ustaw(&Ustawienia::CzasEkran, czasEkran);
            panel = std::make_unique<PanelCzarnegoEkranu>(*s.magazyn.ustawienia, czarny, kurant, s.zegar,
                                                          [this](const std::function<void()>& akcja) {
                                                              try {
                                                                  akcja();
                                                              } catch (const Blad& b) {
                                                                  bledy.append(b.tekst());
                                                              }
                                                          });
        }
        QString czasEkranWPliku() const {
            return PlikIni(s.folder.sciezki().dane(QStringLiteral("ustawienia.ini")))
                .czytajTekst(Ustawienia::SEKCJA, QStringLiteral("CzasEkran"), QString());
        }
    };

private slots:
    void start_ustawia_suwak_z_pliku_data() {
        QTest::addColumn<QString>("wPliku");
        QTest::addColumn<int>("pozycja");
        QTest::addColumn<QString>("sekundy");
        QTest::newRow("domyślnie") << QStringLiteral("2") << 2 << QStringLiteral("1");
        QTest::newRow("najkrócej") << QStringLiteral("1") << 1 << QStringLiteral("0,5");
        QTest::newRow("najdłużej") << QStringLiteral("10") << 10 << QStringLiteral("5");
        QTest::newRow("ponad zakres") << QStringLiteral("15") << 10 << QStringLiteral("5");
        QTest::newRow("nie liczba") << QStringLiteral("długo") << 2 << QStringLiteral("1");
    }
    void start_ustawia_suwak_z_pliku() {
        QFETCH(QString, wPliku);
        QFETCH(int, pozycja);
        QFETCH(QString, sekundy);
        Panel p(wPliku);
        QCOMPARE(p.panel->TrackEkran->value(), pozycja);
        QCOMPARE(p.panel->LabelEkran->text(),
                 QStringLiteral("Czas wyświetlania czarnego ekranu: ") + sekundy + QStringLiteral(" sek"));
        QCOMPARE(p.czarny.CzasEkran(), pozycja * 500);
        QCOMPARE(p.czarny.m_zamykanie.interval(), pozycja * 500);
        // Wartość spoza suwaka nie zostaje w pliku: czyta się ją tak, jak stoi suwak.
        QCOMPARE(p.czasEkranWPliku(), QString::number(pozycja));
    }

    void ruch_suwaka_zmienia_czas_opis_i_plik() {
        Panel p;
        p.panel->TrackEkran->setFocus();
        QTest::keyClick(p.panel->TrackEkran, Qt::Key_Right);
        QCOMPARE(p.panel->TrackEkran->value(), 3);
        QCOMPARE(p.panel->LabelEkran->text(), QStringLiteral("Czas wyświetlania czarnego ekranu: 1,5 sek"));
        QCOMPARE(p.czarny.m_zamykanie.interval(), 1500);
        QCOMPARE(p.s.magazyn.ustawienia->CzasEkran, QStringLiteral("3"));
        QCOMPARE(p.czasEkranWPliku(), QStringLiteral("3"));
    }

    void nieudany_zapis_trafia_do_straznika() {
        Panel p;
        // Na miejscu pliku ustawień katalog: zapisu nie będzie także dla roota.
        const QString plik = p.s.folder.sciezki().dane(QStringLiteral("ustawienia.ini"));
        QVERIFY(QFile::remove(plik));
        QVERIFY(QDir().mkdir(plik));
        p.panel->TrackEkran->setValue(5);
        QCOMPARE(p.bledy.size(), 1);
        QVERIFY(p.bledy.first().contains(plik));
        QCOMPARE(p.s.magazyn.ustawienia->CzasEkran, QStringLiteral("2"));
    }

    void proba_pokazuje_pelna_godzine_i_gra_kurant_mimo_wylaczonego() {
        Panel p(QStringLiteral("1"));
        QDir().mkpath(p.s.folder.sciezki().program(QStringLiteral("dzwieki")));
        QVERIFY(QFile::copy(QDir(FolderTestowy::folderProgramuZBudowy()).filePath(QStringLiteral("dzwieki/9.mp3")),
                            p.s.folder.sciezki().program(QStringLiteral("dzwieki/9.mp3"))));
        p.s.magazyn.ustawienia->ustaw(&Ustawienia::dzwiek_co_godzine, false);
        p.s.magazyn.ustawienia->ustaw(&Ustawienia::ekran_co_godzine, false);
        p.s.zegar.ustaw(chwila(QStringLiteral("2025-06-15 09:37:12")));

        QTest::mouseClick(p.panel->m_przyciskProby, Qt::LeftButton);
        QCOMPARE(p.panel->m_przyciskProby->text(), QStringLiteral("Sprawdź czarny ekran"));
        QVERIFY(p.czarny.isVisible());
        QCOMPARE(p.czarny.m_napisGodziny->text(), QStringLiteral("Godzina: 9:00"));
        QVERIFY(p.czarny.m_zamykanieProby.isActive());
        QCOMPARE(p.czarny.m_zamykanieProby.interval(), 500);
        QCOMPARE(p.kurant.ostatniPlik(), p.s.folder.sciezki().program(QStringLiteral("dzwieki/9.mp3")));
        QTRY_VERIFY_WITH_TIMEOUT(!p.czarny.isVisible(), 3000);
    }
};

QTEST_MAIN(TestPanelCzarnegoEkranu)
#include "tst_gui_panel_czarnego_ekranu.moc"
