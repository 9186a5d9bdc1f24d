# Kontrola warstw, uruchamiana z testami:
#   cmake -DZRODLA=<src> -P KontrolaWarstw.cmake      sprawdza każdy #include w drzewie źródeł
#   cmake -DPRZYPADKI=1 -P KontrolaWarstw.cmake       sprawdza same reguły na tabeli przypadków
# Strzałki: shell → ui i okna → gui → logika. Logika (store, calendar, pliki reminders/ i update/
# poza okna/) nie zna okien ani Qt Widgets/Gui; gui/ nie zna stron, okien ani powłoki; strona nie zna powłoki.
# Moduły (moduly/, ładowane w biegu) znają tylko nagłówki logiki; nikt poza nimi nie włącza ich plików
# ani ich bibliotek (Qt Multimedia, libzip, Qt Network, libsodium), bo wtedy start programu znów by je ładował.

# Warstwa pliku o ścieżce względem src/.
function(warstwa_pliku plik wynik)
  if(plik MATCHES "^moduly/")
    set(w modul)
  elseif(plik MATCHES "(^|/)okna/")
    set(w okna)
  elseif(plik MATCHES "^(store|calendar|reminders|update)/")
    set(w logika)
  elseif(plik MATCHES "^(gui|ui|shell)/")
    string(REGEX REPLACE "/.*" "" w "${plik}")
  else()
    set(w inna)
  endif()
  set(${wynik} ${w} PARENT_SCOPE)
endfunction()

# Powód naruszenia albo pusty tekst, gdy włączenie jest dozwolone.
function(naruszenie plik wlaczenie wynik)
  warstwa_pliku("${plik}" w)
  string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*" "\\1" cel "${wlaczenie}")
  set(powod "")
  if(w STREQUAL "logika")
    if(cel MATCHES "(^|/)(ui|shell|gui|okna)/")
      set(powod "logika włącza okna")
    elseif(cel MATCHES "^(QtWidgets|QtGui)(/|$)")
      set(powod "logika włącza Qt Widgets/Gui")
    endif()
  elseif(w STREQUAL "gui" AND cel MATCHES "(^|/)(ui|shell|okna)/")
    set(powod "baza okien włącza warstwę nad sobą")
  elseif(w MATCHES "^(ui|okna)$" AND cel MATCHES "(^|/)shell/")
    set(powod "strona albo okno włącza powłokę")
  elseif(w STREQUAL "modul" AND cel MATCHES "(^|/)(ui|shell|gui|okna)/")
    set(powod "moduł włącza okna")
  endif()
  if(NOT w STREQUAL "modul")
    if(cel MATCHES "(^|/)moduly/")
      set(powod "plik programu włącza moduł zamiast go ładować")
    elseif(cel MATCHES "^(QtMultimedia(/|$)|QMedia|QAudio|zip\\.h$|QtNetwork(/|$)|QNetwork|QSsl|QHttp|QLocal(Socket|Server)|QTcp|QUdp|sodium(\\.h$|/))")
      set(powod "biblioteka modułu poza modułem")
    endif()
  endif()
  set(${wynik} "${powod}" PARENT_SCOPE)
endfunction()

if(PRZYPADKI)
  # plik | włączenie | czy naruszenie
  set(przypadki
    "store/Baza.cpp|#include \"ui/Strona.h\"|1"
    "store/Baza.cpp|#include \"shell/Tform1.h\"|1"
    "calendar/tm.cpp|#include \"gui/Wiadomosci.h\"|1"
    "reminders/Sprawdzanie.cpp|#include \"reminders/okna/Tkomunikat.h\"|1"
    "reminders/Sprawdzanie.h|  #  include <QtWidgets/QWidget>|1"
    "update/Sprawdzenie.cpp|#include <QtGui/QColor>|1"
    "store/Baza.cpp|#include <QtWidgets>|1"
    "store/Baza.cpp|#include \"../ui/Strona.h\"|1"
    "gui/Kontekst.h|#include \"shell/Tform1.h\"|1"
    "gui/Strona.h|#include \"ui/StronaLista.h\"|1"
    "ui/StronaLista.cpp|#include \"shell/Polaczenia.h\"|1"
    "reminders/okna/Tkomunikat.cpp|#include \"shell/Tform1.h\"|1"
    "store/Baza.cpp|#include \"store/Blad.h\"|0"
    "reminders/Sprawdzanie.cpp|#include \"store/Magazyn.h\"|0"
    "store/Baza.cpp|#include <QtCore/QString>|0"
    "update/Sprawdzenie.cpp|#include <QtNetwork/QNetworkReply>|1"
    "update/Aktualizacja.cpp|#include <QNetworkAccessManager>|1"
    "update/Podpis.cpp|#include <sodium.h>|1"
    "shell/Polaczenia.cpp|#include <QSslSocket>|1"
    "shell/JednaKopia.cpp|#include <QLocalServer>|1"
    "shell/JednaKopia.h|#include <QtNetwork>|1"
    "moduly/Siec.cpp|#include <QNetworkReply>|0"
    "moduly/Podpis.cpp|#include <sodium.h>|0"
    "update/Aktualizacja.cpp|#include \"update/Transfer.h\"|0"
    "reminders/okna/Tkomunikat.cpp|#include \"gui/Wyglad.h\"|0"
    "ui/StronaInfo.cpp|#include \"gui/Kontekst.h\"|0"
    "shell/Tform1.cpp|#include \"ui/StronaKalendarz.h\"|0"
    "gui/Straznik.cpp|#include \"store/Blad.h\"|0"
    "moduly/Zip.cpp|#include \"store/ArchiwumZip.h\"|0"
    "moduly/Kurant.cpp|#include <QMediaPlayer>|0"
    "moduly/Zip.cpp|#include <zip.h>|0"
    "moduly/Kurant.cpp|#include \"reminders/okna/Kurant.h\"|1"
    "moduly/Kurant.cpp|#include \"gui/Wyglad.h\"|1"
    "reminders/okna/Kurant.h|#include <QMediaPlayer>|1"
    "reminders/okna/Kurant.cpp|#include <QtMultimedia/QAudioOutput>|1"
    "store/ArchiwumZip.cpp|#include <zip.h>|1"
    "store/KopiaZapasowa.cpp|#include \"moduly/Zip.cpp\"|1"
    "shell/Polaczenia.cpp|#include \"../moduly/Kurant.h\"|1"
    "store/Modul.cpp|#include <QLibrary>|0")
  set(bledy 0)
  foreach(p IN LISTS przypadki)
    string(REPLACE "|" ";" czesci "${p}")
    list(GET czesci 0 plik)
    list(GET czesci 1 wlaczenie)
    list(GET czesci 2 oczekiwane)
    naruszenie("${plik}" "${wlaczenie}" powod)
    if(powod STREQUAL "")
      set(jest 0)
    else()
      set(jest 1)
    endif()
    if(NOT jest EQUAL oczekiwane)
      message(SEND_ERROR "${plik}: ${wlaczenie}: naruszenie=${jest}, oczekiwane=${oczekiwane}")
    endif()
  endforeach()
  return()
endif()

if(NOT IS_DIRECTORY "${ZRODLA}")
  message(FATAL_ERROR "Podaj -DZRODLA=<folder src>")
endif()
file(GLOB_RECURSE pliki RELATIVE "${ZRODLA}" "${ZRODLA}/*.h" "${ZRODLA}/*.cpp")
set(znalezione 0)
foreach(plik IN LISTS pliki)
  file(STRINGS "${ZRODLA}/${plik}" wlaczenia REGEX "^[ \t]*#[ \t]*include")
  foreach(wlaczenie IN LISTS wlaczenia)
    naruszenie("${plik}" "${wlaczenie}" powod)
    if(NOT powod STREQUAL "")
      message(SEND_ERROR "src/${plik}: ${wlaczenie} (${powod})")
      math(EXPR znalezione "${znalezione} + 1")
    endif()
  endforeach()
endforeach()
if(znalezione GREATER 0)
  message(FATAL_ERROR "Naruszenia warstw: ${znalezione}")
endif()
