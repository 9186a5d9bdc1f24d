# Test wznowienia sam nadaje sygnały logind na prywatnej szynie.
target_link_libraries(tst_e2e_wznowienie PRIVATE Qt6::DBus)
# Test instalacji instaluje i pakuje to drzewo budowania.
target_compile_definitions(tst_instalacja PRIVATE NOTULNIK_KATALOG_BUDOWY="${CMAKE_BINARY_DIR}")
add_dependencies(tst_instalacja notulnik_app)
# Zainstalowany moduł podpisu sprawdza podpis złożony kluczem testowym (libsodium).
target_link_libraries(tst_instalacja PRIVATE PkgConfig::SODIUM)
# Pisarz prób awarii: zapisy klasami programu w pętli, zabijany przez próby w losowej chwili.
add_executable(pisarz_prob ${CMAKE_CURRENT_SOURCE_DIR}/e2e/pisarz_prob.cpp)
set_target_properties(pisarz_prob PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
target_link_libraries(pisarz_prob PRIVATE notulnik_logic)
target_link_options(pisarz_prob PRIVATE -fuse-ld=gold)
# Próby awarii: każdy rodzaj zapisu osobnym wpisem ctest.
notulnik_test(tst_e2e_proby ${CMAKE_CURRENT_SOURCE_DIR}/e2e/proby_awarii.cpp
  ZESTAWY pierwszyStart ustawienia sprawdzenie zapis usuwanie eksport eksportIcs import)
target_compile_definitions(tst_e2e_proby PRIVATE PISARZ_PROB="$<TARGET_FILE:pisarz_prob>")
add_dependencies(tst_e2e_proby pisarz_prob notulnik_app)
