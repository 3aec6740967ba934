// Runs the tests of this binary on the product kernel path named by the
// environment variable ORVANE_MATH_KERNELS ("baseline", "avx", "avx2+fma"),
// or on the path the library chooses when it is unset. Where the processor
// cannot run the path, every test is skipped with a message saying so, in
// the form CTest takes for a skip (gtest_discover_tests' "[  SKIPPED ]").
#include "LibraryNames.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

class ProductKernelPathEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        const char* requested = std::getenv("ORVANE_MATH_KERNELS");
        if (requested == nullptr) {
            return;
        }
        for (ProductKernelPath path : allProductKernelPaths) {
            if (std::strcmp(requested, NameOf(path)) != 0) {
                continue;
            }
            if (!UseProductKernels(path)) {
                // A skip here runs no test, and gtest then names none as
                // skipped: the line in its form tells CTest they were.
                std::printf("[  SKIPPED ] every test: the %s product kernels: this processor cannot run them\n",
                            requested);
                GTEST_SKIP() << "the " << requested << " product kernels: this processor cannot run them";
            }
            ASSERT_EQ(ActiveProductKernelPath(), path) << "forcing the " << requested << " kernels had no effect";
            std::printf("Matrix4f products on the %s kernels\n", requested);
            return;
        }
        FAIL() << "ORVANE_MATH_KERNELS names no kernel path: " << requested;
    }
};

const ::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new ProductKernelPathEnvironment);

}  // namespace
