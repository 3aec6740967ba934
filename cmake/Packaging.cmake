# Release archives with CPack, named for the project's version: on Linux a
# .tar.gz and a .deb of everything installed; on Windows a .zip of the demo's
# self-contained folder. tools/package.sh makes all three.
set(CPACK_PACKAGE_NAME orvane-demo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Orvane Developers")
set(CPACK_PACKAGE_CONTACT "Orvane Developers <dev@orvane.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "OpenGL demo of drawing into a texture, with a bit-exact matrix library")
set(CPACK_PACKAGE_DESCRIPTION
  "Orvane Demo opens one window and, every frame, draws a spinning cube into a
corner of it, copies that corner into a texture and draws a counter-rotating
cube wearing the copied image. Space shows the bare source pass, Escape quits.
.
The package also holds the demo's single-precision vector and matrix library,
exact to the bit, for other programs: the CMake package OrvaneMath and the
pkg-config module orvane-math.")
set(CPACK_STRIP_FILES ON)

if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME orvane-demo-${PROJECT_VERSION}-windows-${CMAKE_SYSTEM_PROCESSOR})
  set(CPACK_COMPONENTS_ALL demo)
  set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
  set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
else()
  set(CPACK_GENERATOR TGZ DEB)
  set(CPACK_PACKAGE_FILE_NAME orvane-demo-${PROJECT_VERSION}-linux-${CMAKE_SYSTEM_PROCESSOR})
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_NAME orvane-demo)
  set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/packaging/CPackProjectConfig.cmake)
  set(CPACK_ORVANE_BINARY_DIR ${PROJECT_BINARY_DIR})
endif()
include(CPack)
