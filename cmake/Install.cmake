# Install rules, in two components.
# demo: on Windows the self-contained folder of orvane-demo.exe, libepoxy's
#   DLL and the shader files; elsewhere the program with its shader files in
#   libexec/orvane-demo (it reads them from its working directory), the
#   launcher bin/orvane-demo that starts it there, a desktop entry and an icon.
# math: the headers in include/orvane/math, the library, the CMake package
#   OrvaneMath (target Orvane::math) and the pkg-config module orvane-math,
#   both carrying the floating-point flags the library's exactness needs.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(orvane_packaging ${PROJECT_SOURCE_DIR}/packaging)
set(orvane_generated ${PROJECT_BINARY_DIR}/packaging)

if(WIN32)
  find_file(ORVANE_EPOXY_DLL NAMES libepoxy-0.dll epoxy-0.dll HINTS ${EPOXY_PREFIX}/bin NO_CMAKE_FIND_ROOT_PATH
    DOC "libepoxy's DLL, shipped beside the program")
  install(TARGETS orvane-demo RUNTIME DESTINATION . COMPONENT demo)
  install(FILES ${ORVANE_EPOXY_DLL} DESTINATION . COMPONENT demo)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/shaders/ DESTINATION . COMPONENT demo)
else()
  set(program_dir ${CMAKE_INSTALL_LIBEXECDIR}/orvane-demo)
  install(TARGETS orvane-demo orvane-message-box RUNTIME DESTINATION ${program_dir} COMPONENT demo)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/shaders/ DESTINATION ${program_dir} COMPONENT demo)
  file(RELATIVE_PATH ORVANE_LAUNCHER_TO_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBEXECDIR}/orvane-demo)
  configure_file(${orvane_packaging}/orvane-demo.in ${orvane_generated}/orvane-demo @ONLY)
  install(PROGRAMS ${orvane_generated}/orvane-demo DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT demo)
  install(FILES ${orvane_packaging}/orvane-demo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT demo)
  install(FILES ${orvane_packaging}/orvane-demo.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT demo)
  set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/orvane-demo)
  install(FILES ${orvane_packaging}/copyright DESTINATION ${doc_dir} COMPONENT demo)

  # debian: what Debian asks of a package besides, installed only into the
  # .deb (packaging/CPackProjectConfig.cmake).
  add_custom_command(OUTPUT ${orvane_generated}/changelog.gz
    COMMAND gzip -9nc ${orvane_packaging}/changelog > ${orvane_generated}/changelog.gz
    DEPENDS ${orvane_packaging}/changelog)
  add_custom_target(debian_changelog ALL DEPENDS ${orvane_generated}/changelog.gz)
  install(FILES ${orvane_generated}/changelog.gz DESTINATION ${doc_dir} COMPONENT debian EXCLUDE_FROM_ALL)
  install(FILES ${orvane_packaging}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
    RENAME orvane-demo COMPONENT debian EXCLUDE_FROM_ALL)
endif()

set(math_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/OrvaneMath)
install(TARGETS math EXPORT OrvaneMathTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT math
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT math NAMELINK_COMPONENT math
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT math
  PUBLIC_HEADER DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/orvane/math COMPONENT math
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/orvane)
install(EXPORT OrvaneMathTargets NAMESPACE Orvane:: DESTINATION ${math_cmake_dir} COMPONENT math)
configure_package_config_file(${orvane_packaging}/OrvaneMathConfig.cmake.in ${orvane_generated}/OrvaneMathConfig.cmake
  INSTALL_DESTINATION ${math_cmake_dir})
write_basic_package_version_file(${orvane_generated}/OrvaneMathConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${orvane_generated}/OrvaneMathConfig.cmake ${orvane_generated}/OrvaneMathConfigVersion.cmake
  DESTINATION ${math_cmake_dir} COMPONENT math)

file(RELATIVE_PATH ORVANE_PC_TO_PREFIX ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
string(REGEX REPLACE "/$" "" ORVANE_PC_TO_PREFIX "${ORVANE_PC_TO_PREFIX}")
string(JOIN " " ORVANE_PC_EXACT_FLOAT_FLAGS ${ORVANE_EXACT_FLOAT_FLAGS})
configure_file(${orvane_packaging}/orvane-math.pc.in ${orvane_generated}/orvane-math.pc @ONLY)
install(FILES ${orvane_generated}/orvane-math.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT math)
