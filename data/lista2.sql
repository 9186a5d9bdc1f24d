-- Zapytanie bazowe listy: każdy wiersz tabeli lumo z liczbą dni do najbliższego
-- wystąpienia (dni) i liczbą lat od daty pierwszej (rocznica). "Dziś" to data lokalna.
-- Kończy się klauzulą FROM, żeby dało się dopisać WHERE ... dni ... i ORDER BY.
-- Ta wersja pokazuje każde wygenerowane powtórzenie przypomnień cyklicznych.
SELECT *,
  (CASE WHEN (JULIANDAY(data)-JULIANDAY(date('now','localtime'))+0>0) THEN
    JULIANDAY(data)-JULIANDAY(date('now','localtime'))+0
  ELSE
    (CASE WHEN (((JULIANDAY(date(data,'+'||CAST(strftime('%Y',date('now','localtime'))-strftime('%Y',data) AS TEXT)||' year')))-JULIANDAY(date('now','localtime'))+1)<0) THEN
      (JULIANDAY(date(data,'+'||CAST(strftime('%Y',date('now','localtime'))-strftime('%Y',data)+1 AS TEXT)||' year')))-JULIANDAY(date('now','localtime'))+0
    ELSE
      (((JULIANDAY(date(data,'+'||CAST(strftime('%Y',date('now','localtime'))-strftime('%Y',data) AS TEXT)||' year')))-JULIANDAY(date('now','localtime'))+0))
    END)
  END) AS dni,
  strftime('%Y',date('now','localtime'))-strftime('%Y',data) AS rocznica
FROM lumo
