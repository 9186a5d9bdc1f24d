# Test wznowienia sam nadaje sygnały logind na prywatnej szynie.
target_link_libraries(tst_e2e_wznowienie PRIVATE Qt6::DBus)
# Test instalacji instaluje i pakuje to drzewo budowania.
target_compile_definitions(tst_instalacja PRIVATE NOTULNIK_KATALOG_BUDOWY="${CMAKE_BINARY_DIR}")
add_dependencies(tst_instalacja notulnik_app)
# Zainstalowany moduł podpisu sprawdza podpis złożony kluczem testowym (libsodium).
target_link_libraries(tst_instalacja PRIVATE PkgConfig::SODIUM)
