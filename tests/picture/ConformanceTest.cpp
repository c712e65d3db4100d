// SPDX-License-Identifier: MIT

// Every script under data/ drawn through our canvas must give, at each of its "out" lines,
// exactly the reference picture beside it (made with GDI by tools/make-references).
// A failing comparison names the first differing pixel and the script line whose change box
// holds it; AUTOBUS_DIFF_DIR=folder keeps our picture and a diff picture of it.

#include "tests/support/PictureDifferences.h"
#include "tests/support/Png.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/replay/Player.h"
#include "tools/replay/Script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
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

struct Comparison {
    int pictures = 0;
    std::vector<std::string> failures; // "line N: how the picture differs"
};

// Draws the script and compares the picture at each of its "out" lines with the reference PNG of
// that name in the folder.
Comparison compareWithReferences(const replay::Script& script, const fs::path& folder)
{
    Comparison result;
    replay::Player player([&](const picture::Bitmap& bitmap, const replay::Command& out) {
        ++result.pictures;
        const fs::path reference = folder / fs::path(out.file).replace_extension(".png");
        const std::string message = support::pictureDifferences(bitmap, reference, player.steps());
        if (!message.empty())
            result.failures.push_back("line " + std::to_string(out.line) + ": " + message);
    });
    player.keepSteps();
    player.play(script);
    return result;
}

class ConformanceTest : public ::testing::TestWithParam<std::string> { };

TEST_P(ConformanceTest, PictureEqualsReference)
{
    const Comparison comparison
        = compareWithReferences(replay::loadScript(dataFolder / (GetParam() + ".txt")), dataFolder);
    EXPECT_GT(comparison.pictures, 0) << "the script writes no picture";
    for (const std::string& failure : comparison.failures)
        ADD_FAILURE() << failure;
}

INSTANTIATE_TEST_SUITE_P(Scripts, ConformanceTest, ::testing::ValuesIn(scriptNames()),
    [](const ::testing::TestParamInfo<std::string>& info) {
        std::string name = info.param;
        std::replace_if(
            name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
            '_');
        return name;
    });

replay::Script parse(const std::string& text)
{
    std::istringstream in(text);
    return replay::parseScript(in);
}

// The reference is our own picture of the script; the script compared with it then draws its
// rectangle one pixel further left. The first pixel that differs lies in the boxes of the fill
// and of the rectangle, and the ellipse and the line drawn after them are elsewhere.
TEST(ConformanceFailure, NamesTheFirstDifferingPixelAndTheStepWhoseChangeBoxHoldsIt)
{
    const std::string before = "size 20 10\n"
                               "brush 0x00FFFF\n"
                               "fill 0 0 20 10\n"
                               "pen 0x0000FF 1\n";
    const std::string after = "ellipse 10 1 18 8\n"
                              "moveto 0 9\n"
                              "lineto 19 9\n"
                              "out picture.ppm\n";
    const support::TemporaryFolder folder("conformance-failure");
    replay::Player reference([&](const picture::Bitmap& bitmap, const replay::Command&) {
        support::savePng(bitmap, folder.path() / "picture.png");
    });
    reference.play(parse(before + "rect 2 2 8 8\n" + after));

    const Comparison comparison
        = compareWithReferences(parse(before + "  rect 1 2 8 8 \n" + after), folder.path());
    EXPECT_EQ(comparison.pictures, 1);
    ASSERT_EQ(comparison.failures.size(), 1u);
    // AUTOBUS_DIFF_DIR, when set, adds where the pictures went.
    const std::string expected
        = "line 9: picture.png: 10 pixels differ, first at (1,2) ours 0x0000FF reference "
          "0x00FFFF, all within x 1..2 y 2..7; the last step whose change box holds "
          "it: line 5 \"rect 1 2 8 8\"";
    EXPECT_EQ(comparison.failures[0].substr(0, expected.size()), expected);
}

} // namespace
