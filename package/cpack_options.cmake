# Read by cpack for each package it makes. Debian installs the commands of
# games into /usr/games; the install step reads this when it places the command.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(ENV{TAMBLOR_COMMAND_DIR} games)
endif()
