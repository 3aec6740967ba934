# Read by cpack for each generator: the Debian package also gets the files
# Debian asks of every package (the "debian" install component).
if(CPACK_GENERATOR STREQUAL "DEB")
  list(APPEND CPACK_INSTALL_CMAKE_PROJECTS "${CPACK_ORVANE_BINARY_DIR};OrvaneDemo;debian;/")
endif()
