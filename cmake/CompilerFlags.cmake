# Flags every target of the project builds with, through orvane_flags.
# The math library is bit-exact by contract: the compiler may neither fuse
# a multiply and an add nor reorder floating-point operations.
add_library(orvane_flags INTERFACE)
if(MSVC)
  target_compile_options(orvane_flags INTERFACE /W4 /fp:precise)
else()
  target_compile_options(orvane_flags INTERFACE
    -Wall -Wextra -Wpedantic
    -ffp-contract=off -fno-fast-math)
  if(ORVANE_WARNINGS_AS_ERRORS)
    target_compile_options(orvane_flags INTERFACE -Werror)
  endif()
endif()
