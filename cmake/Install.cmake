# Install rules, in the components the packages are made of
# (cmake/Packaging.cmake).
# demo: on Windows the self-contained folder of orvane-demo.exe, libepoxy's
#   DLL and the shader files; elsewhere the program with its shader files in
#   libexec/orvane-demo (it reads them from its working directory), the
#   launcher bin/orvane-demo that starts it there, a desktop entry, an icon
#   and a manual page. In a shared build also the math library's run-time
#   file, which the program finds through its relative RPATH.
# math: the headers in include/orvane/math, the static library (or the
#   shared library's link), the CMake package OrvaneMath (target
#   Orvane::math) and the pkg-config module orvane-math, both carrying the
#   floating-point flags the library's exactness needs.
# demo_debian, math_debian: what Debian asks of each package besides, the
#   changelog and lintian's overrides; only the .debs install them.

# On Debian and its derivatives the libraries go in the multiarch folder
# (lib/x86_64-linux-gnu) under any prefix, not only under /usr as
# GNUInstallDirs has it, so that the install tree, the archives and the
# packages have one layout. A CMAKE_INSTALL_LIBDIR given is kept as given,
# lib included (as Conan and vcpkg pass it), typed or not: GNUInstallDirs
# types it without making it absolute.
# A subproject leaves the choice to its parent.
if(NOT WIN32 AND NOT DEFINED CMAKE_INSTALL_LIBDIR AND CMAKE_LIBRARY_ARCHITECTURE AND EXISTS /etc/debian_version
   AND CMAKE_SOURCE_DIR STREQUAL PROJECT_SOURCE_DIR)
  set(CMAKE_INSTALL_LIBDIR lib/${CMAKE_LIBRARY_ARCHITECTURE} CACHE PATH "Object code libraries (LIBDIR)")
endif()
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(orvane_packaging ${PROJECT_SOURCE_DIR}/packaging)
set(orvane_generated ${PROJECT_BINARY_DIR}/packaging)

if(NOT TARGET orvane-demo)
  # ORVANE_MATH_ONLY: the math library alone.
elseif(WIN32)
  find_file(ORVANE_EPOXY_DLL NAMES libepoxy-0.dll epoxy-0.dll HINTS ${EPOXY_PREFIX}/bin NO_CMAKE_FIND_ROOT_PATH
    DOC "libepoxy's DLL, shipped beside the program")
  install(TARGETS orvane-demo RUNTIME DESTINATION . COMPONENT demo)
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . COMPONENT demo)
  install(FILES ${ORVANE_EPOXY_DLL} DESTINATION . COMPONENT demo)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/shaders/ DESTINATION . COMPONENT demo)
else()
  # Whatever else goes into the program's folder (libexec/orvane-demo) must
  # be in the demo component too: the package takes that folder whole.
  set(program_dir ${CMAKE_INSTALL_LIBEXECDIR}/orvane-demo)
  install(TARGETS orvane-demo orvane-message-box RUNTIME DESTINATION ${program_dir} COMPONENT demo)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/shaders/ DESTINATION ${program_dir} COMPONENT demo)
  if(BUILD_SHARED_LIBS)
    file(RELATIVE_PATH program_to_libdir ${CMAKE_INSTALL_FULL_LIBEXECDIR}/orvane-demo ${CMAKE_INSTALL_FULL_LIBDIR})
    set_target_properties(orvane-demo PROPERTIES INSTALL_RPATH "$ORIGIN/${program_to_libdir}")
  endif()
  file(RELATIVE_PATH ORVANE_LAUNCHER_TO_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBEXECDIR}/orvane-demo)
  configure_file(${orvane_packaging}/orvane-demo.in ${orvane_generated}/orvane-demo @ONLY)
  install(PROGRAMS ${orvane_generated}/orvane-demo DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT demo)
  install(FILES ${orvane_packaging}/orvane-demo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT demo)
  install(FILES ${orvane_packaging}/orvane-demo.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT demo)

  # The manual page and the changelog, compressed as Debian ships them.
  set(compressed)
  foreach(file orvane-demo.6 changelog)
    add_custom_command(OUTPUT ${orvane_generated}/${file}.gz
      COMMAND gzip -9nc ${orvane_packaging}/${file} > ${orvane_generated}/${file}.gz
      DEPENDS ${orvane_packaging}/${file})
    list(APPEND compressed ${orvane_generated}/${file}.gz)
  endforeach()
  add_custom_target(packaging_compressed ALL DEPENDS ${compressed})
  install(FILES ${orvane_generated}/orvane-demo.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT demo)

  foreach(case "orvane-demo;demo" "liborvane-math-dev;math")
    list(GET case 0 package)
    list(GET case 1 component)
    set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/${package})
    install(FILES ${orvane_generated}/changelog.gz DESTINATION ${doc_dir} COMPONENT ${component}_debian EXCLUDE_FROM_ALL)
    if(EXISTS ${orvane_packaging}/${package}.lintian-overrides)
      install(FILES ${orvane_packaging}/${package}.lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME ${package} COMPONENT ${component}_debian EXCLUDE_FROM_ALL)
    endif()
  endforeach()
endif()

# The licence, in Debian's machine-readable form, with each package; the
# math library alone (ORVANE_MATH_ONLY) carries it too, and its reference
# (docs/MATH.md) and manual page orvane-math(7).
if(NOT WIN32)
  set(math_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/liborvane-math-dev)
  install(FILES ${orvane_packaging}/copyright ${PROJECT_SOURCE_DIR}/docs/MATH.md DESTINATION ${math_doc_dir}
    COMPONENT math)
  add_custom_command(OUTPUT ${orvane_generated}/orvane-math.7.gz
    COMMAND gzip -9nc ${orvane_packaging}/orvane-math.7 > ${orvane_generated}/orvane-math.7.gz
    DEPENDS ${orvane_packaging}/orvane-math.7)
  add_custom_target(math_manual_page ALL DEPENDS ${orvane_generated}/orvane-math.7.gz)
  install(FILES ${orvane_generated}/orvane-math.7.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man7 COMPONENT math)
  if(TARGET orvane-demo)
    install(FILES ${orvane_packaging}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/orvane-demo COMPONENT demo)
  endif()
endif()

set(math_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/OrvaneMath)
if(TARGET orvane-demo)
  set(math_runtime_component demo)
else()
  set(math_runtime_component math)
endif()
install(TARGETS orvane_math EXPORT OrvaneMathTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT math
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT ${math_runtime_component} NAMELINK_COMPONENT math
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT math
  PUBLIC_HEADER DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/orvane/math COMPONENT math
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(EXPORT OrvaneMathTargets NAMESPACE Orvane:: DESTINATION ${math_cmake_dir} COMPONENT math)
configure_package_config_file(${orvane_packaging}/OrvaneMathConfig.cmake.in ${orvane_generated}/OrvaneMathConfig.cmake
  INSTALL_DESTINATION ${math_cmake_dir})
write_basic_package_version_file(${orvane_generated}/OrvaneMathConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${orvane_generated}/OrvaneMathConfig.cmake ${orvane_generated}/OrvaneMathConfigVersion.cmake
  DESTINATION ${math_cmake_dir} COMPONENT math)

file(RELATIVE_PATH ORVANE_PC_TO_PREFIX ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
string(REGEX REPLACE "/$" "" ORVANE_PC_TO_PREFIX "${ORVANE_PC_TO_PREFIX}")
# The module's compile flags leave out -fno-fast-math: under -ffast-math the
# headers refuse to compile, which says more than undoing it quietly, and
# Debian's checker takes any -f...math flag there for a leaked private flag.
set(pc_exact_float_flags ${ORVANE_EXACT_FLOAT_FLAGS})
list(REMOVE_ITEM pc_exact_float_flags -fno-fast-math)
string(JOIN " " ORVANE_PC_EXACT_FLOAT_FLAGS ${pc_exact_float_flags})
string(JOIN " " ORVANE_PC_EXACT_FLOAT_LINK_FLAGS ${ORVANE_EXACT_FLOAT_LINK_FLAGS})
configure_file(${orvane_packaging}/orvane-math.pc.in ${orvane_generated}/orvane-math.pc @ONLY)
install(FILES ${orvane_generated}/orvane-math.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT math)
