# Flags every target of the project builds with, through orvane_flags.
# The math library is bit-exact by contract: the compiler may neither fuse
# a multiply and an add nor reorder floating-point operations. Those flags,
# ORVANE_EXACT_FLOAT_FLAGS, also travel with the math library to the code
# that uses it, and ORVANE_EXACT_FLOAT_LINK_FLAGS to the link of its
# programs. The warnings, ORVANE_WARNING_FLAGS, are the project's own.
if(MSVC)
  set(ORVANE_EXACT_FLOAT_FLAGS /fp:precise)
  set(ORVANE_EXACT_FLOAT_LINK_FLAGS)
  set(ORVANE_WARNING_FLAGS /W4)
else()
  set(ORVANE_EXACT_FLOAT_FLAGS -ffp-contract=off -fno-fast-math)
  # Either flag on the link line, unless undone after it, links the start-up
  # code that turns on flush-to-zero.
  set(ORVANE_EXACT_FLOAT_LINK_FLAGS -fno-fast-math -fno-unsafe-math-optimizations)
  # 32-bit x86 computes in the x87's 80-bit registers unless told to use SSE2,
  # which rounds every operation to its type as x86-64 does. (WebAssembly,
  # which emscripten's toolchain calls x86, rounds so by itself.)
  if(CMAKE_SIZEOF_VOID_P EQUAL 4 AND CMAKE_SYSTEM_PROCESSOR MATCHES "^(i.86|x86|x86_64|AMD64)$" AND NOT EMSCRIPTEN)
    list(APPEND ORVANE_EXACT_FLOAT_FLAGS -msse2 -mfpmath=sse)
  endif()
  set(ORVANE_WARNING_FLAGS -Wall -Wextra -Wpedantic)
  if(ORVANE_WARNINGS_AS_ERRORS)
    list(APPEND ORVANE_WARNING_FLAGS -Werror)
  endif()
endif()
add_library(orvane_flags INTERFACE)
target_compile_options(orvane_flags INTERFACE ${ORVANE_WARNING_FLAGS} ${ORVANE_EXACT_FLOAT_FLAGS})
