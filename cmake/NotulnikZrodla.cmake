# notulnik_zrodla(CEL): pliki *.cpp bieżącego folderu trafiają do CEL,
# a okna z podfolderu okna/ (np. reminders/okna/OknoPrzypomnienia.cpp) do notulnik_gui.
# Plik wykonywalny i moduł okien (main, WierszPolecen, ProgramOkienkowy) mają własne cele w shell/.
function(notulnik_zrodla cel)
  file(GLOB zrodla CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER zrodla EXCLUDE REGEX "/(main|WierszPolecen|ProgramOkienkowy)\\.cpp$")
  file(GLOB okna CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/okna/*.cpp)
  target_sources(${cel} PRIVATE ${zrodla})
  target_sources(notulnik_gui PRIVATE ${okna})
endfunction()

# notulnik_testy_folderu(folder): każdy tst_*.cpp podfolderu to osobny test; tst_gui_*.cpp z oknami,
# tst_xvfb_*.cpp na prawdziwym serwerze X z zasobnikiem.
function(notulnik_testy_folderu folder)
  file(GLOB testy CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/tst_*.cpp)
  foreach(plik IN LISTS testy)
    get_filename_component(nazwa ${plik} NAME_WE)
    if(nazwa MATCHES "^tst_xvfb_")
      notulnik_test(${nazwa} ${plik} XVFB)
    elseif(nazwa MATCHES "^tst_gui_")
      notulnik_test(${nazwa} ${plik} GUI)
    else()
      notulnik_test(${nazwa} ${plik})
    endif()
  endforeach()
endfunction()
