# Cross build of the math library and its tests for another Linux processor
# with Debian's cross compilers (g++-<triple>), run under qemu-user
# (tools/cross-math.sh). ORVANE_CROSS_TRIPLE names the compiler
# (aarch64-linux-gnu), ORVANE_CROSS_PROCESSOR the processor (aarch64),
# ORVANE_CROSS_RUN the command line that runs its programs
# (qemu-aarch64;-L;/usr/aarch64-linux-gnu), ORVANE_CROSS_DEPS the prefix of
# GoogleTest built for it.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${ORVANE_CROSS_PROCESSOR})
set(CMAKE_C_COMPILER ${ORVANE_CROSS_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${ORVANE_CROSS_TRIPLE}-g++)
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ORVANE_CROSS_TRIPLE ORVANE_CROSS_PROCESSOR ORVANE_CROSS_RUN
  ORVANE_CROSS_DEPS)

set(CMAKE_FIND_ROOT_PATH /usr/${ORVANE_CROSS_TRIPLE} ${ORVANE_CROSS_DEPS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR ${ORVANE_CROSS_RUN})
