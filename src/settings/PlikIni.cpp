/*
 * Wraps a SimpleIni document held in memory. The constructor loads the file once. Reads turn the
 * stored UTF-8 text into strings, numbers and dates, with fallbacks. Every write first updates
 * memory and then rewrites the whole file atomically. A read error recorded at load, or a call to
 * wstrzymajZapisy, stops disk writes for the rest of the run while memory still changes. A failed
 * disk write rolls memory back to the values it had before the call.
 */
#include "settings/PlikIni.h"

#include "core/Blad.h"
#include "core/TekstPliku.h"

#include <QFile>
#include <QFileInfo>
#include <vector>

namespace {

// Values read from the file are cut to this many characters; longer text is truncated, not
// rejected.
constexpr int MAKS_DLUGOSC_WARTOSCI = 2047;
const QString FORMAT_DATY = QStringLiteral("dd.MM.yyyy");
// Dzień i miesiąc z zerem wiodącym albo bez.
const QString FORMAT_ODCZYTU_DATY = QStringLiteral("d.M.yyyy");

QString opisBledu(const QString& sciezka, const QString& powod) {
    return QStringLiteral("Nie można odczytać pliku ustawień „%1” (%2). Program działa z ustawieniami, które udało "
                          "się odczytać, a pozostałe mają wartości domyślne. Do zamknięcia programu zmiany ustawień "
                          "nie będą zapisywane, żeby nie zastąpić tego pliku.")
        .arg(sciezka, powod);
}

} // namespace

PlikIni::PlikIni(const QString& sciezka) : m_sciezka(sciezka) {
    // With spaces off, pairs are saved as key=value, without spaces around the equals sign.
    m_ini.SetSpaces(false);
    // Brak pliku to nie błąd: klucze dostaną wartości domyślne. Folder w miejscu pliku też
    // nie ma czego chronić; jego zapis i tak zostanie odrzucony.
    if (!QFileInfo(sciezka).isFile()) {
        return;
    }
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly)) {
        m_bladOdczytu = opisBledu(sciezka, plik.errorString());
        return;
    }
    const QByteArray bajty = plik.readAll();
    if (plik.error() != QFileDevice::NoError) {
        m_bladOdczytu = opisBledu(sciezka, plik.errorString());
    } else if (bajty.contains('\0')) {
        // Parser kończy tekst na bajcie zerowym: klucze za nim wyglądałyby na brakujące.
        m_bladOdczytu = opisBledu(sciezka, QStringLiteral("plik zawiera bajt zerowy"));
    }
    // Data is loaded even after a read error or a zero byte, so whatever parsed stays readable;
    // only writes are blocked through m_bladOdczytu.
    m_ini.LoadData(bajty.constData(), static_cast<size_t>(bajty.size()));
}

bool PlikIni::istnieje(const QString& sekcja, const QString& klucz) const {
    return m_ini.KeyExists(sekcja.toUtf8().constData(), klucz.toUtf8().constData());
}

QString PlikIni::czytajTekst(const QString& sekcja, const QString& klucz, const QString& domyslna) const {
    // A nullptr default lets a missing key be told apart from an empty value.
    const char* wartosc = m_ini.GetValue(sekcja.toUtf8().constData(), klucz.toUtf8().constData(), nullptr);
    if (wartosc == nullptr) {
        return domyslna;
    }
    return QString::fromUtf8(wartosc).left(MAKS_DLUGOSC_WARTOSCI);
}

std::optional<int> PlikIni::liczbaZTekstu(const QString& tekst) {
    const QString t = tekst.trimmed();
    bool ok = false;
    int liczba = 0;
    // Text starting with "0x" or "0X" is parsed as unsigned hex and then cast to int; other text
    // is parsed as decimal. Surrounding whitespace is ignored in both cases.
    if (t.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive)) {
        liczba = static_cast<int>(t.mid(2).toUInt(&ok, 16));
    } else {
        liczba = t.toInt(&ok, 10);
    }
    return ok ? std::optional<int>(liczba) : std::nullopt;
}

int PlikIni::czytajLiczbe(const QString& sekcja, const QString& klucz, int domyslna) const {
    // An empty default makes a missing value fail to parse, so missing and unparsable values both
    // end at domyslna.
    return liczbaZTekstu(czytajTekst(sekcja, klucz, QString())).value_or(domyslna);
}

QDate PlikIni::czytajDate(const QString& sekcja, const QString& klucz, const QDate& domyslna) const {
    // Człowiek poprawiający plik pisze też "5.3.2025"; zapis zostaje "dd.MM.yyyy".
    const QDate data = QDate::fromString(czytajTekst(sekcja, klucz, QString()).trimmed(), FORMAT_ODCZYTU_DATY);
    return data.isValid() ? data : domyslna;
}

QString PlikIni::tekstDaty(const QDate& data) {
    return data.toString(FORMAT_DATY);
}

void PlikIni::zapiszTekst(const QString& sekcja, const QString& klucz, const QString& wartosc) {
    zapiszTeksty(sekcja, {{klucz, wartosc}});
}

void PlikIni::zapiszTeksty(const QString& sekcja, const QList<std::pair<QString, QString>>& wartosci) {
    const QByteArray s = sekcja.toUtf8();
    // Each key's previous value, or its absence, is remembered before overwriting, so a failed
    // save can undo the change.
    std::vector<std::pair<QByteArray, std::optional<std::string>>> poprzednie;
    for (const auto& [klucz, wartosc] : wartosci) {
        const QByteArray k = klucz.toUtf8();
        const char* stara = m_ini.GetValue(s.constData(), k.constData(), nullptr);
        poprzednie.emplace_back(k, stara ? std::optional<std::string>(stara) : std::nullopt);
        m_ini.SetValue(s.constData(), k.constData(), wartosc.toUtf8().constData());
    }
    try {
        zapiszNaDysk();
    } catch (const Blad&) {
        // Plik się nie zmienił, więc i pamięć wraca do stanu sprzed zapisu (od końca: klucz mógł być dwa razy).
        for (auto it = poprzednie.rbegin(); it != poprzednie.rend(); ++it) {
            if (it->second) {
                m_ini.SetValue(s.constData(), it->first.constData(), it->second->c_str());
            } else {
                // Keys that did not exist before are removed; passing true also drops the section
                // if it becomes empty.
                m_ini.Delete(s.constData(), it->first.constData(), true);
            }
        }
        // Memory is restored first, then the same Blad goes on to the caller.
        throw;
    }
}

void PlikIni::zapiszLiczbe(const QString& sekcja, const QString& klucz, int wartosc) {
    zapiszTekst(sekcja, klucz, QString::number(wartosc));
}

void PlikIni::zapiszDate(const QString& sekcja, const QString& klucz, const QDate& wartosc) {
    zapiszTekst(sekcja, klucz, tekstDaty(wartosc));
}

void PlikIni::zapiszNaDysk() {
    // Returning quietly here means the caller's change stays in memory while the file stays
    // untouched.
    if (m_bladOdczytu || m_wstrzymane) {
        return;
    }
    std::string tekst;
    m_ini.Save(tekst);
    try {
        zapiszAtomowo(m_sciezka, QByteArray::fromStdString(tekst));
    } catch (const Blad&) {
        // Any failure from zapiszAtomowo is replaced by a single message naming the path.
        throw Blad(QStringLiteral("Unable to write to %1").arg(m_sciezka));
    }
}
