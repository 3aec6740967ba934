# vcpkg overlay port of the math library alone, built from the source tree
# this port lies in: vcpkg install orvane-math --overlay-ports=packaging/vcpkg
get_filename_component(SOURCE_PATH "${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)
vcpkg_cmake_configure(SOURCE_PATH "${SOURCE_PATH}" OPTIONS -DORVANE_MATH_ONLY=ON)
vcpkg_cmake_install()
vcpkg_cmake_config_fixup(PACKAGE_NAME OrvaneMath CONFIG_PATH lib/cmake/OrvaneMath)
vcpkg_fixup_pkgconfig()
# vcpkg keeps documents of its own: the licence as the port's copyright, no
# Debian documentation folder or manual page.
file(REMOVE_RECURSE "${CURRENT_PACKAGES_DIR}/debug/include" "${CURRENT_PACKAGES_DIR}/debug/share"
  "${CURRENT_PACKAGES_DIR}/share/doc" "${CURRENT_PACKAGES_DIR}/share/man")
vcpkg_install_copyright(FILE_LIST "${SOURCE_PATH}/LICENSE")
