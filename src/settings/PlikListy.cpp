/*
 * Splits decoded file text into one entry per line and joins the entries back with CR LF. The
 * encoding found on load is kept, so the file is written back in it.
 */
#include "settings/PlikListy.h"

PlikListy PlikListy::wczytaj(const QString& sciezka) {
    return zTekstu(wczytajTekst(sciezka));
}

PlikListy PlikListy::zTekstu(const TekstPliku& tekst) {
    PlikListy lista;
    lista.kodowanie = tekst.kodowanie;
    const QString& t = tekst.tekst;
    qsizetype poczatek = 0;
    qsizetype i = 0;
    while (i < t.size()) {
        const QChar z = t[i];
        if (z == u'\r' || z == u'\n') {
            lista.wpisy.append(t.mid(poczatek, i - poczatek));
            // CR LF counts as one break and a lone CR or LF as one each, so "a\r\n\nb" gives "a",
            // "" and "b".
            i += (z == u'\r' && i + 1 < t.size() && t[i + 1] == u'\n') ? 2 : 1;
            poczatek = i;
        } else {
            ++i;
        }
    }
    // Końcowy znak nowego wiersza nie zaczyna kolejnego wpisu.
    if (poczatek < t.size()) {
        lista.wpisy.append(t.mid(poczatek));
    }
    return lista;
}

QByteArray PlikListy::bajty() const {
    QString tekst;
    for (const QString& wpis : wpisy) {
        tekst += wpis;
        tekst += QStringLiteral("\r\n");
    }
    return kodujTekst(tekst, kodowanie);
}

void PlikListy::zapisz(const QString& sciezka) const {
    zapiszAtomowo(sciezka, bajty());
}
