# Instalacja i pakiet Debiana. Program szuka swoich plików obok pliku wykonywalnego,
# więc plik wykonywalny i folder programu leżą razem w lib/kalendarz-notulnik,
# a polecenie w bin/ jest tylko dowiązaniem do niego.
include(GNUInstallDirs)

# "make install" nie buduje testów: instalujemy tylko program i jego pliki.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(NOTULNIK_FOLDER_INSTALACJI ${CMAKE_INSTALL_LIBDIR}/kalendarz-notulnik)
if(CMAKE_INSTALL_LIBDIR MATCHES "^lib/")
  # Debian dodaje triplet (lib/x86_64-linux-gnu); folder programu zostaje w lib/.
  set(NOTULNIK_FOLDER_INSTALACJI lib/kalendarz-notulnik)
endif()

install(TARGETS notulnik_app RUNTIME DESTINATION ${NOTULNIK_FOLDER_INSTALACJI})
# Logika programu obok pliku wykonywalnego (tam szukają jej plik wykonywalny i moduł okien).
install(TARGETS notulnik_logic LIBRARY DESTINATION ${NOTULNIK_FOLDER_INSTALACJI}
  PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
install(DIRECTORY ${NOTULNIK_FOLDER_PROGRAMU}/ DESTINATION ${NOTULNIK_FOLDER_INSTALACJI}
  USE_SOURCE_PERMISSIONS
  PATTERN "notulnik_app" EXCLUDE
  PATTERN "libnotulnik_logic.so" EXCLUDE
  PATTERN "moduly" EXCLUDE)
# Moduły jako cele: instalacja je okraja, a biblioteki nie są wykonywalne (zasady Debiana).
install(TARGETS notulnik_okna notulnik_kurant notulnik_zip notulnik_siec notulnik_podpis LIBRARY DESTINATION ${NOTULNIK_FOLDER_INSTALACJI}/moduly
  PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

# Dowiązanie względne, żeby działało w każdym prefiksie i w pakiecie.
file(RELATIVE_PATH NOTULNIK_DOWIAZANIE /${CMAKE_INSTALL_BINDIR} /${NOTULNIK_FOLDER_INSTALACJI}/notulnik_app)
set(NOTULNIK_TMP_DOWIAZANIA ${CMAKE_BINARY_DIR}/pakiet/kalendarz-notulnik)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/pakiet)
file(CREATE_LINK ${NOTULNIK_DOWIAZANIE} ${NOTULNIK_TMP_DOWIAZANIA} SYMBOLIC)
install(FILES ${NOTULNIK_TMP_DOWIAZANIA} DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${CMAKE_SOURCE_DIR}/pakiet/kalendarz-notulnik.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(r 16 24 32 48 64 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/pakiet/ikony/${r}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${r}x${r}/apps RENAME kalendarz-notulnik.png)
endforeach()

set(NOTULNIK_METAINFO_STRONA "")
if(NOTULNIK_ADRES_STRONY)
  set(NOTULNIK_METAINFO_STRONA
    "  <url type=\"homepage\">${NOTULNIK_ADRES_STRONY}</url>\n  <screenshots>\n    <screenshot type=\"default\">\n      <image>${NOTULNIK_ADRES_STRONY}/zrzut.png</image>\n    </screenshot>\n  </screenshots>\n")
endif()
configure_file(${CMAKE_SOURCE_DIR}/pakiet/pl.notulnik.KalendarzNotulnik.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/pakiet/pl.notulnik.KalendarzNotulnik.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/pakiet/pl.notulnik.KalendarzNotulnik.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Pliki wymagane przez zasady Debiana: prawa autorskie, dziennik zmian i strona podręcznika (spakowane gzip -n).
set(NOTULNIK_DOKUMENTACJA ${CMAKE_INSTALL_DATADIR}/doc/kalendarz-notulnik)
install(FILES ${CMAKE_SOURCE_DIR}/pakiet/copyright DESTINATION ${NOTULNIK_DOKUMENTACJA})
foreach(plik changelog kalendarz-notulnik.1)
  execute_process(COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/pakiet/${plik}
    OUTPUT_FILE ${CMAKE_BINARY_DIR}/pakiet/${plik}.gz COMMAND_ERROR_IS_FATAL ANY)
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/pakiet/changelog ${CMAKE_SOURCE_DIR}/pakiet/kalendarz-notulnik.1)
install(FILES ${CMAKE_BINARY_DIR}/pakiet/changelog.gz DESTINATION ${NOTULNIK_DOKUMENTACJA})
install(FILES ${CMAKE_BINARY_DIR}/pakiet/kalendarz-notulnik.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kalendarz-notulnik)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Zespół Kalendarz & Notulnik <kontakt@notulnik.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Polski kalendarz z przypomnieniami")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Trzyma urodziny, imieniny, rocznice i przypomnienia obok świąt,\n ważnych dni i niedziel handlowych i przypomina o nich z wyprzedzeniem.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Kurant gra MP3 przez GStreamera; tłumaczenia Qt dają polskie przyciski okienek.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, qt6-translations-l10n, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pkexec | policykit-1, zenity | kdialog")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
