#pragma once

#include <QObject>

class QScreen;
class QWidget;

// Skala ekranu okna: przeniesienie na ekran o innej skali albo zmiana dpi ekranu zgłasza
// zmianaSkali (program uruchamia się wtedy od nowa, bo cały wygląd liczy się przy starcie).
class ObserwatorEkranu : public QObject {
    Q_OBJECT
public:
    explicit ObserwatorEkranu(QWidget& okno, QObject* rodzic = nullptr);

    // Zaczyna śledzić; okno musi już mieć uchwyt.
    void obserwuj();

signals:
    void zmianaSkali();

private:
    double skalaEkranu() const;
    void sprawdz();
    void podlaczEkran(QScreen* ekran);

    QWidget& m_okno;
    double m_skala = 0;
    QMetaObject::Connection m_zmianaDpi;
};
