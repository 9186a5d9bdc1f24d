# Nagłówek prekompilowany wszystkich testów (cmake/NotulnikPch.cmake), budowany raz.
include(${CMAKE_CURRENT_LIST_DIR}/NotulnikPch.cmake)
function(notulnik_test_pch)
  file(WRITE ${CMAKE_BINARY_DIR}/notulnik_test_pch.cpp "// Tylko nośnik nagłówka prekompilowanego testów.\n")
  add_library(notulnik_test_pch OBJECT ${CMAKE_BINARY_DIR}/notulnik_test_pch.cpp)
  target_link_libraries(notulnik_test_pch PRIVATE notulnik_testwsparcie Qt6::Test notulnik_gui)
  target_precompile_headers(notulnik_test_pch PRIVATE ${NOTULNIK_PCH_TESTOW})
endfunction()

# notulnik_test(NAZWA źródło... [GUI] [XVFB] [LABELS ...])
# Jeden plik wykonywalny na testowaną jednostkę, zarejestrowany w CTest.
# Strefa czasowa zawsze Europe/Warsaw, bo "dziś" w bazie to data lokalna.
# Z sanitizerami szukamy też wycieków; tests/lsan.supp pomija tylko biblioteki systemowe.
function(notulnik_test nazwa)
  cmake_parse_arguments(T "GUI;XVFB" "" "LABELS;ZESTAWY" ${ARGN})
  add_executable(${nazwa} ${T_UNPARSED_ARGUMENTS})
  set_target_properties(${nazwa} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # Każdy test z tymi samymi bibliotekami: wtedy wszystkie biorą jeden nagłówek prekompilowany.
  target_link_libraries(${nazwa} PRIVATE notulnik_testwsparcie Qt6::Test notulnik_gui)
  target_precompile_headers(${nazwa} REUSE_FROM notulnik_test_pch)
  # Testy włączają swój plik .moc same, więc zbiorczy plik moc jest prawie pusty: wczytanie nagłówka
  # prekompilowanego (ćwierć gigabajta) kosztowałoby go więcej niż samo kompilowanie.
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${nazwa}_autogen/mocs_compilation.cpp
    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  # gold łączy duże pliki z sanitizerami i informacją dla debugera o jedną trzecią szybciej niż ld.bfd.
  target_link_options(${nazwa} PRIVATE -fuse-ld=gold)
  add_dependencies(${nazwa} notulnik_dane notulnik_moduly)
  # ZESTAWY: długi test jako osobne wpisy ctest, po jednej funkcji testu (biegną równolegle).
  set(wpisy ${nazwa})
  if(T_ZESTAWY)
    set(wpisy)
    foreach(zestaw IN LISTS T_ZESTAWY)
      add_test(NAME ${nazwa}_${zestaw} COMMAND ${nazwa} ${zestaw})
      list(APPEND wpisy ${nazwa}_${zestaw})
    endforeach()
    set(platforma offscreen)
  elseif(T_XVFB)
    add_test(NAME ${nazwa} COMMAND ${CMAKE_SOURCE_DIR}/tests/support/xvfb-z-tacka $<TARGET_FILE:${nazwa}>)
    set(platforma xcb)
  else()
    add_test(NAME ${nazwa} COMMAND ${nazwa})
    set(platforma offscreen)
  endif()
  set_tests_properties(${wpisy} PROPERTIES
    ENVIRONMENT "TZ=Europe/Warsaw;LC_ALL=C.UTF-8;QT_QPA_PLATFORM=${platforma};NOTULNIK_FOLDER_PROGRAMU=${NOTULNIK_FOLDER_PROGRAMU};NOTULNIK_APP=$<TARGET_FILE:notulnik_app>;ASAN_OPTIONS=detect_leaks=1;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0"
    TIMEOUT 300
    LABELS "${T_LABELS}")
endfunction()
