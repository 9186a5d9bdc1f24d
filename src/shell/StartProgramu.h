#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class OknoGlowne;
struct Kontekst;

// Wszystko, co dzieje się z oknem głównym po jego zbudowaniu: przełączniki z ustawień, start ukryty
// albo z oknem, sprawdzenie startowe po 10 s, porządki w bazie po pierwszym malowaniu; potem też
// porządki i sprawdzenie po wznowieniu systemu.
class StartProgramu : public QObject {
    Q_OBJECT
public:
    StartProgramu(Kontekst& kontekst, OknoGlowne& okno, QObject* rodzic = nullptr);

    // Start okna. pierwszyParametr: pierwszy parametr wiersza poleceń ("/ukryj" z autostartu).
    void uruchom(const QString& pierwszyParametr);
    // Czy start ma zostać w zasobniku zamiast pokazać okno.
    bool ukryty() const { return m_ukryty; }
    // Pokazanie po starcie: okno albo tylko ikona w zasobniku.
    void pokazPoStarcie();
    // Pierwszy start na tym koncie i nie z autostartu: czas na powitanie z wyborem tego, co program robi sam.
    bool pokazacPowitanie() const { return m_powitanie; }

    // System wrócił z uśpienia: porządki i, jeśli włączone, sprawdzenie przypomnień.
    void poWznowieniu();

signals:
    // Sprawdzenie przypomnień z podanym powodem.
    void sprawdzenie(const QString& powod);
    // Pierwsze malowanie okna skończone (wraz z wysłaniem obrazu na ekran).
    void namalowane();
    // Porządki i przeliczenie roku po starcie skończone (z oknem: po pierwszym malowaniu).
    void startDokonczony();

protected:
    bool eventFilter(QObject* obiekt, QEvent* e) override;

private:
    // Start ukryty: wiersze pochodne bieżącego roku bez budowania strony kalendarza.
    void przeliczRokBezStrony();
    void dokonczStart();

    Kontekst& m_kontekst;
    OknoGlowne& m_okno;
    // Jednorazowe sprawdzenie 10 s po starcie z systemem.
    QTimer m_sprawdzenieStartowe;
    // Powód ostatniego sprawdzenia zleconego przy starcie albo wznowieniu.
    QString m_powod;
    bool m_ukryty = false;
    bool m_powitanie = false;
    bool m_malowane = false;
    bool m_dokonczPoMalowaniu = false;
};
