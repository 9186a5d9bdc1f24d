# notulnik_zrodla(): pliki *.cpp bieżącego folderu trafiają do notulnik_logic,
# a okna (pliki zaczynające się od "T", np. Tkomunikat.cpp) do notulnik_gui.
function(notulnik_zrodla)
  file(GLOB zrodla CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(plik IN LISTS zrodla)
    get_filename_component(nazwa ${plik} NAME)
    if(nazwa MATCHES "^T[A-Za-z]")
      target_sources(notulnik_gui PRIVATE ${plik})
    else()
      target_sources(notulnik_logic PRIVATE ${plik})
    endif()
  endforeach()
endfunction()

# notulnik_testy_folderu(): każdy tst_*.cpp to osobny test; tst_gui_*.cpp z oknami,
# tst_xvfb_*.cpp na prawdziwym serwerze X z zasobnikiem.
function(notulnik_testy_folderu)
  file(GLOB testy CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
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
