// Every script under data/ drawn through our canvas must give, at each of its "out" lines,
// exactly the reference picture beside it (made with GDI by tools/make-references).
// AUTOBUS_DIFF_DIR=folder keeps our picture and a diff picture of each failing comparison.

#include "tests/support/PictureDifferences.h"
#include "tools/replay/Player.h"
#include "tools/replay/Script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path dataFolder = PICTURE_TEST_DATA;

std::vector<std::string> scriptNames()
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dataFolder))
        if (entry.path().extension() == ".txt")
            names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

class ConformanceTest : public ::testing::TestWithParam<std::string> { };

TEST_P(ConformanceTest, PictureEqualsReference)
{
    const replay::Script script = replay::loadScript(dataFolder / (GetParam() + ".txt"));
    int pictures = 0;
    replay::Player player([&](const picture::Bitmap& bitmap, const replay::Command& out) {
        ++pictures;
        const fs::path reference = dataFolder / fs::path(out.file).replace_extension(".png");
        EXPECT_EQ(support::pictureDifferences(bitmap, reference), "") << "line " << out.line;
    });
    player.play(script);
    EXPECT_GT(pictures, 0) << "the script writes no picture";
}

INSTANTIATE_TEST_SUITE_P(Scripts, ConformanceTest, ::testing::ValuesIn(scriptNames()),
    [](const ::testing::TestParamInfo<std::string>& info) {
        std::string name = info.param;
        std::replace_if(
            name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
            '_');
        return name;
    });

} // namespace
