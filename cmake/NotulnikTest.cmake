# notulnik_test(NAZWA źródło... [GUI] [XVFB] [LABELS ...])
# Jeden plik wykonywalny na testowaną jednostkę, zarejestrowany w CTest.
# Strefa czasowa zawsze Europe/Warsaw, bo "dziś" w bazie to data lokalna.
# Z sanitizerami szukamy też wycieków; tests/lsan.supp pomija tylko biblioteki systemowe.
function(notulnik_test nazwa)
  cmake_parse_arguments(T "GUI;XVFB" "" "LABELS" ${ARGN})
  add_executable(${nazwa} ${T_UNPARSED_ARGUMENTS})
  set_target_properties(${nazwa} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${nazwa} PRIVATE notulnik_testwsparcie Qt6::Test)
  if(T_GUI OR T_XVFB)
    target_link_libraries(${nazwa} PRIVATE notulnik_gui)
  endif()
  add_dependencies(${nazwa} notulnik_dane notulnik_moduly)
  if(T_XVFB)
    add_test(NAME ${nazwa} COMMAND ${CMAKE_SOURCE_DIR}/tests/support/xvfb-z-tacka $<TARGET_FILE:${nazwa}>)
    set(platforma xcb)
  else()
    add_test(NAME ${nazwa} COMMAND ${nazwa})
    set(platforma offscreen)
  endif()
  set_tests_properties(${nazwa} PROPERTIES
    ENVIRONMENT "TZ=Europe/Warsaw;LC_ALL=C.UTF-8;QT_QPA_PLATFORM=${platforma};NOTULNIK_FOLDER_PROGRAMU=${NOTULNIK_FOLDER_PROGRAMU};NOTULNIK_APP=$<TARGET_FILE:notulnik_app>;ASAN_OPTIONS=detect_leaks=1;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0"
    TIMEOUT 300
    LABELS "${T_LABELS}")
endfunction()
