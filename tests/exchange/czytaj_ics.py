#!/usr/bin/python3
# Drugi, niezależny czytnik eksportu: python3-icalendar i dateutil. Wypisuje JSON z każdym
# zdarzeniem i jego dwoma pierwszymi wystąpieniami od 1 stycznia podanego roku.
import datetime
import json
import sys

from dateutil import rrule
from icalendar import Calendar


def wystapienia(start, regula, od):
    poczatek = start if isinstance(start, datetime.datetime) else datetime.datetime.combine(start, datetime.time())
    granica = datetime.datetime(od, 1, 1, tzinfo=poczatek.tzinfo)
    if regula is None:
        return [poczatek.date().isoformat()] if poczatek >= granica else []
    seria = rrule.rrulestr(regula.to_ical().decode(), dtstart=poczatek)
    wynik = []
    chwila = seria.after(granica, inc=True)
    while chwila is not None and len(wynik) < 2:
        wynik.append(chwila.date().isoformat())
        chwila = seria.after(chwila)
    return wynik


def main():
    with open(sys.argv[1], 'rb') as plik:
        kalendarz = Calendar.from_ical(plik.read())
    od = int(sys.argv[2])
    zdarzenia = []
    for ev in kalendarz.walk('VEVENT'):
        start = ev.decoded('dtstart')
        godzinowe = isinstance(start, datetime.datetime)
        kategorie = ev.get('categories')
        alarmy = [int(a.decoded('trigger').total_seconds()) for a in ev.walk('VALARM')]
        zdarzenia.append({
            'uid': str(ev.get('uid')),
            'opis': str(ev.get('summary')),
            'start': start.strftime('%Y%m%dT%H%M%S') if godzinowe else start.strftime('%Y%m%d'),
            'strefa': str(start.tzinfo) if godzinowe and start.tzinfo else '',
            'utc': start.astimezone(datetime.timezone.utc).strftime('%Y%m%dT%H%M%SZ') if godzinowe else '',
            'uwagi': str(ev.get('description', '')),
            'kategorie': [str(k) for k in kategorie.cats] if kategorie is not None else [],
            'alarmy': alarmy,
            'wystapienia': wystapienia(start, ev.get('rrule'), od),
        })
    strefy = [str(s.get('tzid')) for s in kalendarz.walk('VTIMEZONE')]
    json.dump({'zdarzenia': zdarzenia, 'strefy': strefy}, sys.stdout, ensure_ascii=False)


main()
