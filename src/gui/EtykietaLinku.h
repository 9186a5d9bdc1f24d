/*
 * Declares the link label. The URL is fixed at construction, and podMysza reflects the last enter
 * or leave event.
 */
#pragma once

#include <QLabel>
#include <QUrl>

// Etykieta-odnośnik: niebieska i podkreślona, pod myszą granatowa bez podkreślenia.
class EtykietaLinku : public QLabel {
    Q_OBJECT
public:
    EtykietaLinku(const QString& tekst, const QUrl& adres, QWidget* rodzic = nullptr);

    const QUrl& adres() const { return m_adres; }
    bool podMysza() const { return m_podMysza; }

signals:
    // The receiver decides what to do with the URL; the label opens nothing itself.
    void klikniecie(const QUrl& adres);

protected:
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void ustawWyglad(bool podMysza);

    QUrl m_adres;
    bool m_podMysza = false;
};
