# Drugi, niezależny czytnik eksportu (python3-icalendar z dateutil).
target_compile_definitions(tst_eksport_kalendarza PRIVATE
  NOTULNIK_CZYTNIK_ICS="${CMAKE_CURRENT_SOURCE_DIR}/exchange/czytaj_ics.py")
