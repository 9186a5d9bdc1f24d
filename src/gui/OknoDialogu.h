#pragma once

class QWidget;

// Wspólne dla okien dialogowych tworzonych raz: tło programu i stały rozmiar z projektu (120 dpi),
// a pokazanie na środku pulpitu przy otwarciu schowanego okna.
namespace OknoDialogu {

// Tło programu pod całym oknem.
void ustawTlo(QWidget* okno);
void ustawWyglad(QWidget* okno, int szerokosc120, int wysokosc120);
void pokaz(QWidget* okno);

} // namespace OknoDialogu
