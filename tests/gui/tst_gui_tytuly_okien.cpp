/*
 * Checks that, once pilnuj has run, a shown window's system title gets " — Kalendarz & Notulnik"
 * appended while the widget's own title stays as set. The cases are a plain title, a title equal
 * to the name, a title already holding the name in another form, which is left alone, and an empty
 * title, which becomes the name alone.
 */
#include "gui/TytulyOkien.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

// Tytuł okna w systemie okien: nazwa programu dopisana raz, nigdy dwa razy.
class TestTytulyOkien : public QObject {
    Q_OBJECT

    TytulyOkien m_tytuly;

private slots:
    // Called once for the whole class, before any window is shown.
    void initTestCase() { m_tytuly.pilnuj(); }

    void tytulWSystemieOkien_data() {
        QTest::addColumn<QString>("tytul");
        QTest::addColumn<QString>("wSystemie");
        QTest::newRow("okno edytora") << "Dodaj"
                                      << "Dodaj — Kalendarz & Notulnik";
        QTest::newRow("okno główne") << "Kalendarz & Notulnik"
                                     << "Kalendarz & Notulnik";
        QTest::newRow("przypomnienie") << "Kalendarz. & Notulnik - Przypomnienie 16.12.2026 - 12:05 - 1/3"
                                       << "Kalendarz. & Notulnik - Przypomnienie 16.12.2026 - 12:05 - 1/3";
        QTest::newRow("bez tytułu") << ""
                                    << "Kalendarz & Notulnik";
    }
    void tytulWSystemieOkien() {
        QFETCH(QString, tytul);
        QFETCH(QString, wSystemie);
        QWidget okno;
        okno.setWindowTitle(tytul);
        okno.show();
        // The window handle exists only after show, so the title is read once the window is
        // exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QCOMPARE(okno.windowHandle()->title(), wSystemie);
        // Tytuł widżetu (i nazwa okna dla czytnika ekranu) bez dopisku.
        QCOMPARE(okno.windowTitle(), tytul);
        // Zmiana tytułu pokazanego okna też.
        okno.setWindowTitle(QStringLiteral("Edytuj"));
        // A title change on a window that is already shown is rewritten too.
        QCOMPARE(okno.windowHandle()->title(), QStringLiteral("Edytuj — Kalendarz & Notulnik"));
        okno.setWindowTitle(tytul);
        // Restoring the first title gives the first system title again, without a second suffix.
        QCOMPARE(okno.windowHandle()->title(), wSystemie);
    }
};

QTEST_MAIN(TestTytulyOkien)
#include "tst_gui_tytuly_okien.moc"
