#!/usr/bin/env python3
"""Generuje trzy bazy imienin programu z listy imienin w zrodlo/Poland.txt.

Baza 1: imieniny/1.inc … 12.inc, mianownik, wiersz 0 to nagłówek (nazwa miesiąca),
        wiersz d to imiona dnia d rozdzielone ", ".
Baza 2: imieniny/imieniny.csv, dopełniacz, wiersze "d;m;imiona rozdzielone spacją".
Baza 3: imieniny/moje/1.txt … 12.txt, dopełniacz, układ jak w bazie 1.
Odmiana: imieniny/odmiana.csv, wiersze "mianownik;dopełniacz" każdego imienia baz; dzięki niej
        wyszukiwarka znajduje imię wpisane w dowolnym z tych przypadków w każdej bazie.
Wszystkie pliki w Windows-1250 z końcami wierszy CR LF.

Dopełniacz bierzemy z odmiany imion z mianownika, a nie z drugiej kolumny źródła: tam listy
nie odpowiadają sobie (inna liczba imion, dodatkowe warianty, literówki). Opcja --porownaj
wypisuje dni, w których nasza odmiana nie pokrywa się ze źródłem; przeglądamy je okiem.

Tylko biblioteka standardowa Pythona 3:
    python3 tools/imieniny/generuj.py            # zapisuje data/imieniny/
    python3 tools/imieniny/generuj.py --porownaj # raport różnic w dopełniaczu
"""

import argparse
import pathlib
import re
import sys

TU = pathlib.Path(__file__).resolve().parent
ZRODLO = TU / "zrodlo" / "Poland.txt"
CEL = TU.parent.parent / "data" / "imieniny"

MIESIACE = ["Styczeń", "Luty", "Marzec", "Kwiecień", "Maj", "Czerwiec",
            "Lipiec", "Sierpień", "Wrzesień", "Październik", "Listopad", "Grudzień"]
# Rok przestępny: źródło ma 366 wierszy, 29 lutego w wierszu 60.
DNI_MIESIACA = [31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]

# Literówki w mianowniku źródła.
ZMIANY_IMION = {
    "Łucjan": "Lucjan",
    "Jam": "Jan",
    "Miligost": "Miłogost",
}
# Wpisy, których nie ma w polskich kalendarzach imienin.
USUNIETE = {"Wouter", "Baldev", "Scott"}
# Znane imieniny, których w źródle brakuje.
DODANE = {
    (14, 2): ["Walenty"],
    (10, 8): ["Wawrzyniec"],
    (13, 12): ["Łucja"],
}

# Imiona, których dopełniacz nie wynika z prostych reguł (e ruchome, obce, przymiotnikowe).
WYJATKI_DOPELNIACZA = {
    "Abel": "Abla",
    "Aleksander": "Aleksandra",
    "Hania": "Hani",
    "Hugo": "Hugona",
    "Kacper": "Kacpra",
    "Kasper": "Kaspra",
    "Lew": "Lwa",
    "Mściwój": "Mściwoja",
    "Paweł": "Pawła",
    "Perpetua": "Perpetui",
    "Sylwester": "Sylwestra",
    "Szczęsna": "Szczęsnej",
    "Wawrzyniec": "Wawrzyńca",
}

SAMOGLOSKI = set("aeiouyąęó")


def dopelniacz(imie: str) -> str:
    """Dopełniacz polskiego imienia według reguł odmiany imion."""
    if imie in WYJATKI_DOPELNIACZA:
        return WYJATKI_DOPELNIACZA[imie]
    if imie.endswith("a"):
        # Odmiana żeńska (także męskie na -a: Żegota, Szeliga).
        rdzen = imie[:-1]
        if rdzen.endswith("i"):  # Maria → Marii
            return rdzen + "i"
        if rdzen.endswith("j"):  # Felicja → Felicji, Maja → Mai
            return (rdzen[:-1] if rdzen[-2] in SAMOGLOSKI else rdzen) + "i"
        if rdzen[-1] in "gkl":  # Olga → Olgi, Monika → Moniki, Aniela → Anieli
            return rdzen + "i"
        return rdzen + "y"
    if imie.endswith("o"):  # Mieszko → Mieszka, Bruno → Bruna
        return imie[:-1] + "a"
    if imie.endswith("y"):  # Ignacy → Ignacego
        return imie[:-1] + "ego"
    if imie.endswith("li"):  # Bazyli → Bazylego
        return imie[:-1] + "ego"
    if imie.endswith("i"):  # Antoni → Antoniego
        return imie + "ego"
    if imie.endswith("ek"):  # Franciszek → Franciszka
        return imie[:-2] + "ka"
    if imie.endswith("ń"):  # Czechoń → Czechonia
        return imie[:-1] + "nia"
    if imie[-1] in SAMOGLOSKI:
        raise ValueError(f"nieznana odmiana imienia {imie!r}: dopisz je do WYJATKI_DOPELNIACZA")
    return imie + "a"


def imiona_ze_zrodla(tekst: str) -> list[str]:
    """Imiona z listy źródła; spacja też rozdziela, bo w źródle brakuje przecinków."""
    wynik = []
    for imie in re.split(r"[,\s]+", tekst.strip()):
        if imie:
            wynik.append(imie)
    return wynik


def bez_powtorzen(imiona: list[str]) -> list[str]:
    return list(dict.fromkeys(imiona))


def dni_roku():
    for m, ile in enumerate(DNI_MIESIACA, start=1):
        for d in range(1, ile + 1):
            yield d, m


def wczytaj_zrodlo(sciezka: pathlib.Path):
    """Słownik (d, m) → (mianownik, dopełniacz ze źródła) po poprawkach."""
    wiersze = sciezka.read_text(encoding="utf-8").splitlines()
    dni = list(dni_roku())
    if len(wiersze) != len(dni):
        raise SystemExit(f"{sciezka}: {len(wiersze)} wierszy zamiast {len(dni)}")
    wynik = {}
    for (d, m), wiersz in zip(dni, wiersze):
        mianownik, _, dopelniacz_zrodla = wiersz.partition("|")
        imiona = [ZMIANY_IMION.get(i, i) for i in imiona_ze_zrodla(mianownik)]
        imiona = [i for i in imiona if i not in USUNIETE]
        imiona = bez_powtorzen(imiona + DODANE.get((d, m), []))
        if not imiona:
            raise SystemExit(f"{sciezka}: brak imion dla {d}.{m}")
        wynik[(d, m)] = (imiona, imiona_ze_zrodla(dopelniacz_zrodla))
    return wynik


def zapisz(sciezka: pathlib.Path, wiersze: list[str]) -> None:
    sciezka.parent.mkdir(parents=True, exist_ok=True)
    # Kodowanie ścisłe: znak spoza Windows-1250 ma zatrzymać generator, a nie zmienić się w "?".
    sciezka.write_bytes("".join(w + "\r\n" for w in wiersze).encode("cp1250"))


def plik_miesiaca(dane, m: int, przypadek) -> list[str]:
    wiersze = [MIESIACE[m - 1]]
    for d in range(1, DNI_MIESIACA[m - 1] + 1):
        wiersze.append(", ".join(przypadek(dane[(d, m)][0])))
    return wiersze


def w_dopelniaczu(imiona: list[str]) -> list[str]:
    return [dopelniacz(i) for i in imiona]


def generuj(dane, cel: pathlib.Path) -> None:
    for m in range(1, 13):
        zapisz(cel / f"{m}.inc", plik_miesiaca(dane, m, lambda imiona: imiona))
        zapisz(cel / "moje" / f"{m}.txt", plik_miesiaca(dane, m, w_dopelniaczu))
    zapisz(cel / "imieniny.csv",
           [f"{d};{m};{' '.join(w_dopelniaczu(dane[(d, m)][0]))}" for d, m in dni_roku()])
    imiona = bez_powtorzen([i for d, m in dni_roku() for i in dane[(d, m)][0]])
    zapisz(cel / "odmiana.csv", [f"{i};{dopelniacz(i)}" for i in sorted(imiona)])


def porownaj(dane) -> None:
    for (d, m), (imiona, zrodlo) in dane.items():
        nasze = w_dopelniaczu(imiona)
        inne = [f"{i}→{g}" for i, g in zip(imiona, nasze) if g not in zrodlo]
        if inne:
            print(f"{d:2}.{m:02}: {', '.join(inne)}   | źródło: {', '.join(zrodlo)}")


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--zrodlo", type=pathlib.Path, default=ZRODLO)
    parser.add_argument("--cel", type=pathlib.Path, default=CEL)
    parser.add_argument("--porownaj", action="store_true", help="tylko raport różnic w dopełniaczu")
    args = parser.parse_args()
    dane = wczytaj_zrodlo(args.zrodlo)
    if args.porownaj:
        porownaj(dane)
    else:
        generuj(dane, args.cel)
    return 0


if __name__ == "__main__":
    sys.exit(main())
