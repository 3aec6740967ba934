# Flags every target of the project builds with, through orvane_flags.
# The math library is bit-exact by contract: the compiler may neither fuse
# a multiply and an add nor reorder floating-point operations. Those flags,
# ORVANE_EXACT_FLOAT_FLAGS, also travel with the installed math library.
add_library(orvane_flags INTERFACE)
if(MSVC)
  set(ORVANE_EXACT_FLOAT_FLAGS /fp:precise)
  target_compile_options(orvane_flags INTERFACE /W4 ${ORVANE_EXACT_FLOAT_FLAGS})
else()
  set(ORVANE_EXACT_FLOAT_FLAGS -ffp-contract=off -fno-fast-math)
  target_compile_options(orvane_flags INTERFACE
    -Wall -Wextra -Wpedantic
    ${ORVANE_EXACT_FLOAT_FLAGS})
  if(ORVANE_WARNINGS_AS_ERRORS)
    target_compile_options(orvane_flags INTERFACE -Werror)
  endif()
endif()
