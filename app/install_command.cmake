# Install step: the command on the PATH, a relative link to the program's folder.
set(command "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${TAMBLOR_BINDIR}/tamblor")
file(MAKE_DIRECTORY "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${TAMBLOR_BINDIR}")
file(CREATE_LINK "${TAMBLOR_COMMAND_TARGET}" "${command}" SYMBOLIC)
message(STATUS "Installing: ${command}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${command}")
