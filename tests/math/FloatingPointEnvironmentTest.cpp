// The check of the floating-point environment: true in the environment a
// program starts in, false once any of the modes the library relies on is
// changed on the calling thread.
#include "LibraryNames.h"

#include <gtest/gtest.h>

#include <cfenv>

#if defined(__SSE__) || defined(_M_X64)
#include <xmmintrin.h>
#define ORVANE_TEST_HAS_MXCSR 1
#endif

namespace {

TEST(FloatingPointEnvironment, IsExactByDefault)
{
    EXPECT_TRUE(FloatingPointEnvironmentIsExact());
}

TEST(FloatingPointEnvironment, IsNotExactUnderAnotherRoundingMode)
{
    for (int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        ASSERT_EQ(std::fesetround(mode), 0);
        const bool exact = FloatingPointEnvironmentIsExact();
        std::fesetround(FE_TONEAREST);
        EXPECT_FALSE(exact) << "rounding mode " << mode;
    }
    EXPECT_TRUE(FloatingPointEnvironmentIsExact());
}

#if ORVANE_TEST_HAS_MXCSR
TEST(FloatingPointEnvironment, IsNotExactWithFlushToZeroOrDenormalsAreZero)
{
    struct Mode {
        const char* name;
        unsigned bits;
    };
    const Mode modes[] = {{"flush-to-zero", 0x8000}, {"denormals-are-zero", 0x0040}};
    const unsigned saved = _mm_getcsr();
    for (const Mode& mode : modes) {
        _mm_setcsr(saved | mode.bits);
        const bool exact = FloatingPointEnvironmentIsExact();
        _mm_setcsr(saved);
        EXPECT_FALSE(exact) << mode.name;
    }
    EXPECT_TRUE(FloatingPointEnvironmentIsExact());
}
#endif

}  // namespace
