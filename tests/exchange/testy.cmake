# Pliki w kształtach różnych programów, zbudowane ręcznie z opisów formatów.
target_compile_definitions(tst_import_zdarzen PRIVATE NOTULNIK_PLIKI_IMPORTU="${CMAKE_CURRENT_SOURCE_DIR}/exchange/pliki")
target_compile_definitions(tst_gui_podglad_importu PRIVATE NOTULNIK_PLIKI_IMPORTU="${CMAKE_CURRENT_SOURCE_DIR}/exchange/pliki")
# Drugi, niezależny czytnik eksportu (python3-icalendar z dateutil).
target_compile_definitions(tst_eksport_kalendarza PRIVATE
  NOTULNIK_CZYTNIK_ICS="${CMAKE_CURRENT_SOURCE_DIR}/exchange/czytaj_ics.py")
