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
  set(ORVANE_EXACT_FLOAT_LINK_FLAGS -fno-fast-math)
  set(ORVANE_WARNING_FLAGS -Wall -Wextra -Wpedantic)
  if(ORVANE_WARNINGS_AS_ERRORS)
    list(APPEND ORVANE_WARNING_FLAGS -Werror)
  endif()
endif()
add_library(orvane_flags INTERFACE)
target_compile_options(orvane_flags INTERFACE ${ORVANE_WARNING_FLAGS} ${ORVANE_EXACT_FLOAT_FLAGS})
