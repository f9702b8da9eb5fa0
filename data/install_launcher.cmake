# Install step: the desktop menu entry, naming the installed command by its full path.
set(launcher "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${TAMBLOR_DATADIR}/applications/tamblor.desktop")
set(TAMBLOR_COMMAND "${CMAKE_INSTALL_PREFIX}/${TAMBLOR_BINDIR}/tamblor")
configure_file("${TAMBLOR_DESKTOP_TEMPLATE}" "${launcher}" @ONLY)
message(STATUS "Installing: ${launcher}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${launcher}")
