# Test czyta archiwa samą libzip, niezależnie od modułu programu.
target_link_libraries(tst_kopia_zapasowa PRIVATE PkgConfig::LIBZIP)
