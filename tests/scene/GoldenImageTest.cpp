// Frame 100 of the final picture and of the source pass against committed
// PNGs. ORVANE_UPDATE_GOLDEN=1 rewrites them instead of comparing.
#include "PictureTolerance.h"
#include "SceneTesting.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

using picture_tolerance::channelTolerance;
using picture_tolerance::differingPixelsAllowed;

struct GoldenCase {
    const char* name;
    bool sourcePassOnly;
};

// GoogleTest finds this overload through the argument's namespace and uses it to print the
// parameter, so messages show the case name.
void PrintTo(const GoldenCase& c, std::ostream* out)
{
    *out << c.name;
}

class GoldenImageTest : public SceneTest, public ::testing::WithParamInterface<GoldenCase> {};

TEST_P(GoldenImageTest, Frame100MatchesTheCommittedImage)
{
    // Set before rendering, because the comparison below is made on the picture that this run
    // produces.
    sourcePassOnly = GetParam().sourcePassOnly;
    const Image actual = RenderUntilFrame(100);
    const fs::path golden = fs::path(ORVANE_GOLDEN_DIR) / (std::string(GetParam().name) + ".png");

    const char* update = std::getenv("ORVANE_UPDATE_GOLDEN");
    // Only the exact value "1" rewrites the image. The skip that follows ends the test, so a
    // rewriting run is not reported as a pass.
    if (update != nullptr && std::string(update) == "1") {
        ASSERT_TRUE(WritePng(golden.string(), actual));
        GTEST_SKIP() << "rewrote " << golden;
    }

    Image expectedImage;
    std::string error;
    ASSERT_TRUE(ReadPicture(golden.string(), expectedImage, error)) << error;
    // Compare walks both pixel buffers with one index, so a size mismatch has to end the test
    // here.
    ASSERT_EQ(expectedImage.width, actual.width);
    ASSERT_EQ(expectedImage.height, actual.height);

    const ImageDifference difference = Compare(expectedImage, actual, channelTolerance);
    // Exactly the allowed number of differing pixels still passes. The two pictures are written
    // only on failure, for viewing.
    if (difference.differingPixels > differingPixelsAllowed) {
        const fs::path out = fs::path(ORVANE_MISMATCH_DIR);
        fs::create_directories(out);
        WritePng((out / (std::string(GetParam().name) + "-actual.png")).string(), actual);
        WritePng((out / (std::string(GetParam().name) + "-difference.png")).string(), difference.picture);
        ADD_FAILURE() << difference.differingPixels << " pixels differ by more than " << channelTolerance
                      << " (largest difference " << difference.largestChannelDifference << "); actual and difference "
                      << "images written to " << out;
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, GoldenImageTest,
                         ::testing::Values(GoldenCase{"final-frame100", false}, GoldenCase{"source-frame100", true}),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // suffixes, so the hyphenated file names cannot serve.
                             return info.param.sourcePassOnly ? std::string("SourcePass") : std::string("FinalPicture");
                         });

}  // namespace
