-- Baza startowa programu: tabela zdarzeń ze świętami o stałej dacie i ważnymi dniami.
-- Rok 2000 jest tylko punktem wyjścia: wiersze "stale" powtarzają się co roku.
-- Z tego pliku powstaje baza.db w folderze programu przy budowaniu.
PRAGMA encoding = 'UTF-8';
BEGIN;
CREATE TABLE lumo (
  id INTEGER PRIMARY KEY,
  opis TEXT,
  opis2 TEXT,
  data TEXT,
  rodzaj TEXT,
  rodzaj2 TEXT,
  rok TEXT,        -- rok wiązany jako liczba zapisuje się jako tekst, więc porównuje się z "2025"
  miesiac TEXT,
  dzien TEXT,
  przyp TEXT,
  usun TEXT,
  data_dodania TEXT,
  zapas1 TEXT,
  zapas2 INTEGER
);
CREATE UNIQUE INDEX idx_unikalny_cykl ON lumo(opis, rok, miesiac, dzien);
-- Tożsamość wpisów użytkownika obok lumo (starsze wersje czytają lumo bez zmian): UID, licznik zmian
-- i chwila ostatniej zmiany w czasie lokalnym; usunięte zostawiają nagrobek UID-u.
CREATE TABLE tozsamosc (id INTEGER PRIMARY KEY, uid TEXT NOT NULL UNIQUE, licznik INTEGER NOT NULL DEFAULT 0, zmieniono TEXT NOT NULL);
CREATE TABLE usuniete (uid TEXT PRIMARY KEY, usunieto TEXT NOT NULL);

-- Święta ustawowo wolne od pracy o stałej dacie
INSERT INTO lumo (opis, data, rodzaj, rodzaj2, rok, miesiac, dzien, przyp) VALUES ('Nowy Rok', '2000-01-01', 'swieto', 'stale', '2000', '01', '01', 'tak');
INSERT INTO lumo (opis, data, rodzaj, rodzaj2, rok, miesiac, dzien, przyp) VALUES ('Trzech Króli', '2000-01-06', 'swieto', 'stale', '2000', '01', '06', 'tak');
INSERT INTO lumo (opis, data, rodzaj, rodzaj2, rok, miesiac, dzien, przyp) VALUES ('Święto Pracy', '2000-05-01', 'swieto', 'stale', '2000', '05', '01', 'tak');
INSERT INTO lumo (opis, data, rodzaj, rodzaj2, rok, miesiac, dzien, przyp) VALUES ('Święto Konstytucji 3 Maja', '2000-05-03', 'swieto', 'stale', '2000', '05', '03', 'tak');
INSERT INTO lumo (opis, data, rodzaj, rodzaj2, rok, miesiac, dzien, przyp) VALUES ('Wniebowzięcie Najświętszej Maryi Panny', '2000-08-15', 'swieto', 'stale', '2000', '08', '15', 'tak');
INSERT INTO lumo (opis, data, rodzaj, rodzaj2, rok, miesiac, dzien, przyp) VALUES ('Wszystkich Świętych', '2000-11-01', 'swieto', 'stale', '2000', '11', '01', 'tak');
INSERT INTO lumo (opis, data, rodzaj, rodzaj2, rok, miesiac, dzien, przyp) VALUES ('Narodowe Święto Niepodległości', '2000-11-11', 'swieto', 'stale', '2000', '11', '11', 'tak');
INSERT INTO lumo (opis, data, rodzaj, rodzaj2, rok, miesiac, dzien, przyp) VALUES ('Wigilia Bożego Narodzenia', '2000-12-24', 'swieto', 'stale', '2000', '12', '24', 'tak');
INSERT INTO lumo (opis, data, rodzaj, rodzaj2, rok, miesiac, dzien, przyp) VALUES ('Boże Narodzenie (pierwszy dzień)', '2000-12-25', 'swieto', 'stale', '2000', '12', '25', 'tak');
INSERT INTO lumo (opis, data, rodzaj, rodzaj2, rok, miesiac, dzien, przyp) VALUES ('Boże Narodzenie (drugi dzień)', '2000-12-26', 'swieto', 'stale', '2000', '12', '26', 'tak');
-- Ważne dni (nie są dniami wolnymi)
INSERT INTO lumo (opis, data, rodzaj, rodzaj2, rok, miesiac, dzien, przyp) VALUES ('Dzień Babci', '2000-01-21', 'wazny', 'stale', '2000', '01', '21', 'tak');
INSERT INTO lumo (opis, data, rodzaj, rodzaj2, rok, miesiac, dzien, przyp) VALUES ('Dzień Dziadka', '2000-01-22', 'wazny', 'stale', '2000', '01', '22', 'tak');
INSERT INTO lumo (opis, data, rodzaj, rodzaj2, rok, miesiac, dzien, przyp) VALUES ('Walentynki', '2000-02-14', 'wazny', 'stale', '2000', '02', '14', 'tak');
INSERT INTO lumo (opis, data, rodzaj, rodzaj2, rok, miesiac, dzien, przyp) VALUES ('Narodowy Dzień Pamięci Żołnierzy Wyklętych', '2000-03-01', 'wazny', 'stale', '2000', '03', '01', 'tak');
INSERT INTO lumo (opis, data, rodzaj, rodzaj2, rok, miesiac, dzien, przyp) VALUES ('Dzień Kobiet', '2000-03-08', 'wazny', 'stale', '2000', '03', '08', 'tak');
INSERT INTO lumo (opis, data, rodzaj, rodzaj2, rok, miesiac, dzien, przyp) VALUES ('Dzień Mężczyzn', '2000-03-10', 'wazny', 'stale', '2000', '03', '10', 'tak');
INSERT INTO lumo (opis, data, rodzaj, rodzaj2, rok, miesiac, dzien, przyp) VALUES ('Pierwszy dzień wiosny', '2000-03-21', 'wazny', 'stale', '2000', '03', '21', 'tak');
INSERT INTO lumo (opis, data, rodzaj, rodzaj2, rok, miesiac, dzien, przyp) VALUES ('Prima Aprilis', '2000-04-01', 'wazny', 'stale', '2000', '04', '01', 'tak');
INSERT INTO lumo (opis, data, rodzaj, rodzaj2, rok, miesiac, dzien, przyp) VALUES ('Dzień Ziemi', '2000-04-22', 'wazny', 'stale', '2000', '04', '22', 'tak');
INSERT INTO lumo (opis, data, rodzaj, rodzaj2, rok, miesiac, dzien, przyp) VALUES ('Dzień Flagi Rzeczypospolitej Polskiej', '2000-05-02', 'wazny', 'stale', '2000', '05', '02', 'tak');
INSERT INTO lumo (opis, data, rodzaj, rodzaj2, rok, miesiac, dzien, przyp) VALUES ('Dzień Strażaka', '2000-05-04', 'wazny', 'stale', '2000', '05', '04', 'tak');
INSERT INTO lumo (opis, data, rodzaj, rodzaj2, rok, miesiac, dzien, przyp) VALUES ('Dzień Matki', '2000-05-26', 'wazny', 'stale', '2000', '05', '26', 'tak');
INSERT INTO lumo (opis, data, rodzaj, rodzaj2, rok, miesiac, dzien, przyp) VALUES ('Dzień Dziecka', '2000-06-01', 'wazny', 'stale', '2000', '06', '01', 'tak');
INSERT INTO lumo (opis, data, rodzaj, rodzaj2, rok, miesiac, dzien, przyp) VALUES ('Dzień Ojca', '2000-06-23', 'wazny', 'stale', '2000', '06', '23', 'tak');
INSERT INTO lumo (opis, data, rodzaj, rodzaj2, rok, miesiac, dzien, przyp) VALUES ('Rocznica wybuchu Powstania Warszawskiego', '2000-08-01', 'wazny', 'stale', '2000', '08', '01', 'tak');
INSERT INTO lumo (opis, data, rodzaj, rodzaj2, rok, miesiac, dzien, przyp) VALUES ('Święto Wojska Polskiego', '2000-08-15', 'wazny', 'stale', '2000', '08', '15', 'tak');
INSERT INTO lumo (opis, data, rodzaj, rodzaj2, rok, miesiac, dzien, przyp) VALUES ('Rocznica wybuchu II wojny światowej', '2000-09-01', 'wazny', 'stale', '2000', '09', '01', 'tak');
INSERT INTO lumo (opis, data, rodzaj, rodzaj2, rok, miesiac, dzien, przyp) VALUES ('Dzień Chłopaka', '2000-09-30', 'wazny', 'stale', '2000', '09', '30', 'tak');
INSERT INTO lumo (opis, data, rodzaj, rodzaj2, rok, miesiac, dzien, przyp) VALUES ('Dzień Nauczyciela', '2000-10-14', 'wazny', 'stale', '2000', '10', '14', 'tak');
INSERT INTO lumo (opis, data, rodzaj, rodzaj2, rok, miesiac, dzien, przyp) VALUES ('Halloween', '2000-10-31', 'wazny', 'stale', '2000', '10', '31', 'tak');
INSERT INTO lumo (opis, data, rodzaj, rodzaj2, rok, miesiac, dzien, przyp) VALUES ('Zaduszki', '2000-11-02', 'wazny', 'stale', '2000', '11', '02', 'tak');
INSERT INTO lumo (opis, data, rodzaj, rodzaj2, rok, miesiac, dzien, przyp) VALUES ('Andrzejki', '2000-11-29', 'wazny', 'stale', '2000', '11', '29', 'tak');
INSERT INTO lumo (opis, data, rodzaj, rodzaj2, rok, miesiac, dzien, przyp) VALUES ('Barbórka', '2000-12-04', 'wazny', 'stale', '2000', '12', '04', 'tak');
INSERT INTO lumo (opis, data, rodzaj, rodzaj2, rok, miesiac, dzien, przyp) VALUES ('Mikołajki', '2000-12-06', 'wazny', 'stale', '2000', '12', '06', 'tak');
INSERT INTO lumo (opis, data, rodzaj, rodzaj2, rok, miesiac, dzien, przyp) VALUES ('Sylwester', '2000-12-31', 'wazny', 'stale', '2000', '12', '31', 'tak');
COMMIT;
