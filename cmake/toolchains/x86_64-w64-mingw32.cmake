# Cross build for 64-bit Windows with Debian's mingw-w64 posix-thread
# compilers. The program builds against the real windows.h and the system
# import libraries; libepoxy comes from tools/build-epoxy-windows.sh, found
# through pkg-config in ORVANE_WINDOWS_DEPS (default build/windows-deps).
#
# The GCC runtime (libgcc, libstdc++, winpthread) is linked statically, so an
# executable needs no DLL beside it but libepoxy-0.dll.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triplet}-windres)

if(NOT ORVANE_WINDOWS_DEPS)
  get_filename_component(ORVANE_WINDOWS_DEPS "${CMAKE_CURRENT_LIST_DIR}/../../build/windows-deps" ABSOLUTE)
endif()
set(ORVANE_WINDOWS_DEPS "${ORVANE_WINDOWS_DEPS}" CACHE PATH "Prefix folder of the Windows builds of libepoxy and GoogleTest")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ORVANE_WINDOWS_DEPS)

set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triplet} ${ORVANE_WINDOWS_DEPS}/epoxy ${ORVANE_WINDOWS_DEPS}/googletest)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The build machine's pkg-config, reading only the Windows .pc files.
set(ENV{PKG_CONFIG_LIBDIR} "${ORVANE_WINDOWS_DEPS}/epoxy/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
