# Serwer HTTP na 127.0.0.1 (QTcpServer) i podpisy kluczem testowym (libsodium) są samych testów:
# program dostaje sieć i libsodium tylko w swoich modułach.
foreach(test tst_aktualizacja tst_gui_okno_aktualizacji)
  target_link_libraries(${test} PRIVATE Qt6::Network PkgConfig::SODIUM)
endforeach()
