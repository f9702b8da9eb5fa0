# Install step: the command on the PATH, a relative link to the program's folder.
set(command "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${TAMBLOR_BINDIR}/tamblor")
file(MAKE_DIRECTORY "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${TAMBLOR_BINDIR}")
file(RELATIVE_PATH target "${CMAKE_INSTALL_PREFIX}/${TAMBLOR_BINDIR}"
  "${CMAKE_INSTALL_PREFIX}/${TAMBLOR_INSTALL_DIR}/tamblor")
file(CREATE_LINK "${target}" "${command}" SYMBOLIC)
message(STATUS "Installing: ${command}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${command}")
