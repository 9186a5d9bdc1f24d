#pragma once

struct Magazyn;

// Powtórzenia przypomnień cyklicznych ("n01", "n02", "n03", "n06", "n12"): za każdym razem
// wszystkie wiersze "gen" są usuwane i zapisywane od nowa ze źródeł, w jednej transakcji.

// Od pierwszego wystąpienia w podanym roku kalendarza, na 12 miesięcy.
void CykleClick(Magazyn& magazyn, int row);
// Od pierwszego wystąpienia dziś lub później (według zegara magazynu), na 12 miesięcy.
void CykleClickLista(Magazyn& magazyn);
