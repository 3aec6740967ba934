// The version macros agree with each other and with the version of the
// package that was found (EXPECTED_MAJOR, _MINOR, _PATCH, from CMake).
#include <orvane/math/Version.h>

static_assert(ORVANE_MATH_VERSION_MAJOR == EXPECTED_MAJOR, "ORVANE_MATH_VERSION_MAJOR is not the package's");
static_assert(ORVANE_MATH_VERSION_MINOR == EXPECTED_MINOR, "ORVANE_MATH_VERSION_MINOR is not the package's");
static_assert(ORVANE_MATH_VERSION_PATCH == EXPECTED_PATCH, "ORVANE_MATH_VERSION_PATCH is not the package's");
static_assert(ORVANE_MATH_VERSION == EXPECTED_MAJOR * 10000 + EXPECTED_MINOR * 100 + EXPECTED_PATCH,
              "ORVANE_MATH_VERSION is not major * 10000 + minor * 100 + patch");
#if ORVANE_MATH_VERSION < 10000
#error "ORVANE_MATH_VERSION does not compare in #if"
#endif

int main()
{
    return 0;
}
