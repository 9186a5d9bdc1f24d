#pragma once

// Program z oknem głównym, zasobnikiem i jedną kopią. Siedzi w module okien, który plik wykonywalny
// ładuje dopiero wtedy, gdy polecenie z wiersza poleceń nie wystarcza: skrypty nie płacą za Qt Widgets.
// argc musi żyć do końca programu (trzyma go aplikacja Qt).
int uruchomProgramOkienkowy(int& argc, char* argv[]);
