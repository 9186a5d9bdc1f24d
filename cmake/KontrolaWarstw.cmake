# Kontrola warstw, uruchamiana z testami:
#   cmake -DZRODLA=<src> -P KontrolaWarstw.cmake      sprawdza każdy #include w drzewie źródeł
#   cmake -DPRZYPADKI=1 -P KontrolaWarstw.cmake       sprawdza same reguły na tabeli przypadków
#   -DDZIEDZINY="a;b;c" podaje inną kolejność dziedzin (np. do sprawdzenia starszego drzewa)
# Strzałki: shell → okna dziedzin → gui → logika. Logika to dziedziny z cmake/Dziedziny.cmake w ich kolejności:
# plik dziedziny włącza tylko swoją dziedzinę i wcześniejsze, nigdy okien ani Qt Widgets/Gui. Okna dziedziny
# włączają logikę swojej i wcześniejszych dziedzin oraz gui/, nigdy okien innej dziedziny ani powłoki.
# gui/ nie zna okien ani powłoki. Moduły (moduly/, ładowane w biegu) znają tylko nagłówki logiki; nikt poza
# nimi nie włącza ich plików ani ich bibliotek (Qt Multimedia, libzip, Qt Network, libsodium), bo wtedy
# start programu znów by je ładował.
cmake_minimum_required(VERSION 3.25)
if(NOT DEFINED DZIEDZINY)
  include(${CMAKE_CURRENT_LIST_DIR}/Dziedziny.cmake)
  set(DZIEDZINY ${NOTULNIK_DZIEDZINY})
endif()

# Warstwa pliku o ścieżce względem src/ (logika, okna, gui, shell, modul albo inna) i jego dziedzina.
function(warstwa_pliku plik wynik dziedzina)
  string(REGEX REPLACE "/.*" "" pierwszy "${plik}")
  set(d "")
  if(pierwszy STREQUAL "moduly")
    set(w modul)
  elseif(pierwszy IN_LIST DZIEDZINY)
    set(d ${pierwszy})
    if(plik MATCHES "^[^/]+/okna/")
      set(w okna)
    else()
      set(w logika)
    endif()
  elseif(pierwszy MATCHES "^(gui|shell)$")
    set(w ${pierwszy})
  else()
    set(w inna)
  endif()
  set(${wynik} ${w} PARENT_SCOPE)
  set(${dziedzina} "${d}" PARENT_SCOPE)
endfunction()

# Powód naruszenia albo pusty tekst, gdy włączenie jest dozwolone.
function(naruszenie plik wlaczenie wynik)
  warstwa_pliku("${plik}" w d)
  string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*" "\\1" cel "${wlaczenie}")
  # Ścieżki względne ("../ui/x.h") liczą się jak od korzenia src/.
  string(REGEX REPLACE "^(\\.\\./)+" "" cel "${cel}")
  warstwa_pliku("${cel}" wc dc)
  # Dziedziny po dziedzinie pliku: ich logiki plik nie może włączać.
  set(pozniejsze "")
  if(d)
    list(FIND DZIEDZINY ${d} i)
    math(EXPR od "${i} + 1")
    list(LENGTH DZIEDZINY ile)
    if(od LESS ile)
      list(SUBLIST DZIEDZINY ${od} -1 pozniejsze)
    endif()
  endif()
  set(powod "")
  if(w STREQUAL "logika")
    if(wc MATCHES "^(okna|gui|shell)$")
      set(powod "logika włącza okna")
    elseif(cel MATCHES "^(QtWidgets|QtGui)(/|$)")
      set(powod "logika włącza Qt Widgets/Gui")
    elseif(wc STREQUAL "logika" AND dc IN_LIST pozniejsze)
      set(powod "dziedzina ${d} włącza późniejszą dziedzinę ${dc}")
    endif()
  elseif(w STREQUAL "okna")
    if(wc STREQUAL "shell")
      set(powod "okno włącza powłokę")
    elseif(wc STREQUAL "okna" AND NOT dc STREQUAL d)
      set(powod "okno dziedziny ${d} włącza okno dziedziny ${dc}")
    elseif(wc STREQUAL "logika" AND dc IN_LIST pozniejsze)
      set(powod "okno dziedziny ${d} włącza logikę późniejszej dziedziny ${dc}")
    endif()
  elseif(w STREQUAL "gui" AND wc MATCHES "^(okna|shell)$")
    set(powod "baza okien włącza warstwę nad sobą")
  elseif(w STREQUAL "modul" AND wc MATCHES "^(okna|gui|shell)$")
    set(powod "moduł włącza okna")
  endif()
  if(NOT w STREQUAL "modul")
    if(wc STREQUAL "modul")
      set(powod "plik programu włącza moduł zamiast go ładować")
    elseif(cel MATCHES "^(QtMultimedia(/|$)|QMedia|QAudio|zip\\.h$|QtNetwork(/|$)|QNetwork|QSsl|QHttp|QLocal(Socket|Server)|QTcp|QUdp|sodium(\\.h$|/))")
      set(powod "biblioteka modułu poza modułem")
    endif()
  endif()
  set(${wynik} "${powod}" PARENT_SCOPE)
endfunction()

if(PRZYPADKI)
  # plik | włączenie | czy naruszenie
  # plik | włączenie | czy naruszenie
  set(przypadki
    # logika nie zna okien ani Qt Widgets/Gui
    "db/Baza.cpp|#include \"calendar/okna/StronaKalendarz.h\"|1"
    "db/Baza.cpp|#include \"shell/OknoGlowne.h\"|1"
    "core/Daty.cpp|#include \"gui/Wiadomosci.h\"|1"
    "reminders/Sprawdzanie.cpp|#include \"reminders/okna/OknoPrzypomnienia.h\"|1"
    "reminders/Sprawdzanie.h|  #  include <QtWidgets/QWidget>|1"
    "update/Sprawdzenie.cpp|#include <QtGui/QColor>|1"
    "db/Baza.cpp|#include <QtWidgets>|1"
    "db/Baza.cpp|#include \"../list/okna/StronaLista.h\"|1"
    # logika włącza tylko swoją dziedzinę i wcześniejsze
    "events/UsuwanieZdarzenia.cpp|#include \"reminders/Cykle.h\"|1"
    "list/LinieListy.cpp|#include \"calendar/Niedziele.h\"|0"
    "calendar/Niedziele.cpp|#include \"list/LinieListy.h\"|1"
    "core/Zegar.cpp|#include \"db/Baza.h\"|1"
    "db/Baza.cpp|#include \"../events/Zdarzenia.h\"|1"
    "events/Zdarzenia.cpp|#include \"db/Baza.h\"|0"
    "events/Zdarzenia.cpp|#include \"events/Cykle.h\"|0"
    "update/Aktualizacja.cpp|#include \"core/Blad.h\"|0"
    "reminders/Sprawdzanie.cpp|#include \"events/Magazyn.h\"|0"
    "db/Baza.cpp|#include <QtCore/QString>|0"
    # okna: swoja i wcześniejsza logika, gui/, nigdy okna innej dziedziny ani powłoka
    "calendar/okna/StronaKalendarz.cpp|#include \"events/okna/OknoEdytora.h\"|1"
    "events/okna/OknoEdytora.cpp|#include \"list/ZapytanieListy.h\"|1"
    "events/okna/OknoSzybkichOpisow.cpp|#include \"events/okna/OknoEdytora.h\"|0"
    "list/okna/StronaLista.cpp|#include \"calendar/Niedziele.h\"|0"
    "reminders/okna/OknoPrzypomnienia.cpp|#include \"gui/Wyglad.h\"|0"
    "list/okna/StronaLista.cpp|#include \"shell/Polaczenia.h\"|1"
    "reminders/okna/OknoPrzypomnienia.cpp|#include \"shell/OknoGlowne.h\"|1"
    # gui/ nie zna okien ani powłoki
    "gui/Kontekst.h|#include \"shell/OknoGlowne.h\"|1"
    "gui/Strona.h|#include \"list/okna/StronaLista.h\"|1"
    "gui/Straznik.cpp|#include \"core/Blad.h\"|0"
    "shell/OknoGlowne.cpp|#include \"calendar/okna/StronaKalendarz.h\"|0"
    "shell/StronaInfo.cpp|#include \"gui/Kontekst.h\"|0"
    # biblioteki modułów tylko w modułach
    "update/Sprawdzenie.cpp|#include <QtNetwork/QNetworkReply>|1"
    "update/Aktualizacja.cpp|#include <QNetworkAccessManager>|1"
    "update/Podpis.cpp|#include <sodium.h>|1"
    "shell/Polaczenia.cpp|#include <QSslSocket>|1"
    "shell/JednaKopia.cpp|#include <QLocalServer>|1"
    "shell/JednaKopia.h|#include <QtNetwork>|1"
    "moduly/Siec.cpp|#include <QNetworkReply>|0"
    "moduly/Podpis.cpp|#include <sodium.h>|0"
    "update/Aktualizacja.cpp|#include \"update/Transfer.h\"|0"
    "moduly/Zip.cpp|#include \"backup/ArchiwumZip.h\"|0"
    "moduly/Kurant.cpp|#include <QMediaPlayer>|0"
    "moduly/Zip.cpp|#include <zip.h>|0"
    "moduly/Kurant.cpp|#include \"reminders/okna/Kurant.h\"|1"
    "moduly/Kurant.cpp|#include \"gui/Wyglad.h\"|1"
    "reminders/okna/Kurant.h|#include <QMediaPlayer>|1"
    "reminders/okna/Kurant.cpp|#include <QtMultimedia/QAudioOutput>|1"
    "backup/ArchiwumZip.cpp|#include <zip.h>|1"
    "backup/KopiaZapasowa.cpp|#include \"moduly/Zip.cpp\"|1"
    "shell/Polaczenia.cpp|#include \"../moduly/Kurant.h\"|1"
    "core/Modul.cpp|#include <QLibrary>|0")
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
