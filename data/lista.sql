-- Zapytanie bazowe listy: każdy wiersz tabeli lumo z liczbą dni do najbliższego
-- wystąpienia (dni) i liczbą lat od daty pierwszej (rocznica). "Dziś" to data lokalna.
-- Kończy się klauzulą FROM, żeby dało się dopisać WHERE ... dni ... i ORDER BY.
-- Z każdej serii przypomnień cyklicznych tylko najbliższe nadchodzące powtórzenie.
SELECT * FROM (
SELECT lumo.*,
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
LEFT JOIN (SELECT zapas2 AS zrodlo, MIN(data) AS najblizsza FROM lumo
           WHERE usun='gen' AND data>=date('now','localtime') GROUP BY zapas2) AS seria
  ON lumo.usun='gen' AND seria.zrodlo=lumo.zapas2
WHERE lumo.usun IS NOT 'gen' OR lumo.data=seria.najblizsza
)
