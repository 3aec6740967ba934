# Release archives with CPack, named for the project's version: on Linux a
# .tar.gz of everything installed and two .debs, orvane-demo (the program)
# and liborvane-math-dev (the math library for other programs); on Windows a
# .zip of the demo's self-contained folder. tools/package.sh makes them all.
set(CPACK_PACKAGE_NAME orvane-demo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Orvane Developers")
set(CPACK_PACKAGE_CONTACT "Orvane Developers <dev@orvane.example>")
set(CPACK_STRIP_FILES ON)

if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME orvane-demo-${PROJECT_VERSION}-windows-${CMAKE_SYSTEM_PROCESSOR})
  set(CPACK_COMPONENTS_ALL demo)
  set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
  set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
  include(CPack)
  return()
endif()

set(CPACK_GENERATOR TGZ DEB)
set(CPACK_PACKAGE_FILE_NAME orvane-demo-${PROJECT_VERSION}-linux-${CMAKE_SYSTEM_PROCESSOR})
# One .deb a component group, its summary the first line of its
# description; the .tar.gz takes every component installed by default,
# which leaves out the Debian files.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL demo demo_debian math math_debian)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SOURCE orvane-demo)

set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME orvane-demo)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PROGRAM_DESCRIPTION
  "OpenGL demo of drawing into a texture
Orvane Demo opens one window and, every frame, draws a spinning cube into a
corner of it, copies that corner into a texture and draws a counter-rotating
cube wearing the copied image. Space shows the bare source pass, Escape quits.")

set(CPACK_DEBIAN_LIBRARY_PACKAGE_NAME liborvane-math-dev)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/DebianMultiArch.cmake)
set(CPACK_DEBIAN_LIBRARY_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_LIBRARY_DESCRIPTION
  "bit-exact single-precision vector and matrix library
The vector and matrix library of Orvane Demo: 2-, 3- and 4-component vectors,
3x3 and 4x4 matrices, transforms and projections, each result exact to the
bit. This package holds the headers, the static library, the CMake package
OrvaneMath (target Orvane::math), the pkg-config module orvane-math, the
reference and the manual page orvane-math(7).")

include(CPack)
cpack_add_component_group(program)
cpack_add_component_group(library)
foreach(component demo demo_debian)
  cpack_add_component(${component} GROUP program)
endforeach()
foreach(component math math_debian)
  cpack_add_component(${component} GROUP library)
endforeach()
