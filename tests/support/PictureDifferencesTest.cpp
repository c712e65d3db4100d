// SPDX-License-Identifier: MIT

#include "tests/support/PictureDifferences.h"
#include "tests/support/Png.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Checks the one-line description of picture differences against small bitmaps saved as PNG files
// in a temporary folder. The tests share a 5 by 3 sample, saved as the reference, and a copy with
// two pixels changed, so the expected messages can be worked out by hand. The variable that asks
// for pictures is cleared around each test, because it would add the folder to the message.
class PictureDifferencesTest : public ::testing::Test {
protected:
    void SetUp() override { ::unsetenv("AUTOBUS_DIFF_DIR"); }
    void TearDown() override { ::unsetenv("AUTOBUS_DIFF_DIR"); }
    const support::TemporaryFolder m_temporary { "picture-differences" };
    const fs::path m_folder = m_temporary.path();
};

// Width and height differ, so that swapping them would show, and 0x123456 has three different
// channels, so that a changed channel order would show too. The pixels not set here stay 0.
picture::Bitmap sample()
{
    picture::Bitmap b(5, 3);
    b.setPixel(0, 0, 0x0000FF);
    b.setPixel(4, 2, 0x123456);
    b.setPixel(2, 1, 0xFFFFFF);
    return b;
}

// The sample with two pixels green: (3,0) first in reading order, (1,2) the last.
picture::Bitmap sampleWithTwoChanged()
{
    // Both pixels are black in the sample. The first in reading order has the larger x, so the
    // box's left edge, 1, comes from the second pixel.
    picture::Bitmap b = sample();
    b.setPixel(3, 0, 0x00FF00);
    b.setPixel(1, 2, 0x00FF00);
    return b;
}

TEST_F(PictureDifferencesTest, PngKeepsEveryColourAndTheSize)
{
    const fs::path file = m_folder / "sample.png";
    support::savePng(sample(), file);
    const picture::Bitmap back = support::loadPng(file);
    ASSERT_EQ(back.width(), 5);
    ASSERT_EQ(back.height(), 3);
    EXPECT_EQ(back.pixel(0, 0), 0x0000FFu);
    EXPECT_EQ(back.pixel(4, 2), 0x123456u);
    EXPECT_EQ(back.pixel(2, 1), 0xFFFFFFu);
    EXPECT_EQ(back.pixel(1, 1), 0u);
    EXPECT_EQ(support::pictureDifferences(sample(), file), "");
}

TEST_F(PictureDifferencesTest, DescribesCountFirstPixelAndBoxAndWritesPicturesOnRequest)
{
    const fs::path file = m_folder / "ref.png";
    support::savePng(sample(), file);
    const picture::Bitmap changed = sampleWithTwoChanged();
    EXPECT_EQ(support::pictureDifferences(changed, file),
        "ref.png: 2 pixels differ, first at (3,0) ours 0x00FF00 reference 0x000000, all within x 1..3 y "
        "0..2");

    const fs::path out = m_folder / "diffs";
    ::setenv("AUTOBUS_DIFF_DIR", out.c_str(), 1);
    EXPECT_NE(support::pictureDifferences(changed, file), "");
    // The saved picture must equal ours pixel for pixel, so it gives the same message against the
    // reference, folder included, as the variable is still set.
    EXPECT_EQ(support::pictureDifferences(support::loadPng(out / "ref.actual.png"), file),
        support::pictureDifferences(changed, file));
    const picture::Bitmap diff = support::loadPng(out / "ref.diff.png");
    EXPECT_EQ(diff.pixel(3, 0), 0x0000FFu);
    // Equal in both pictures and black in the reference, so it is shown faded, as 0xBFBFBF.
    EXPECT_NE(diff.pixel(2, 0), 0x0000FFu);
}

TEST_F(PictureDifferencesTest, NamesTheLastStepWhoseChangeBoxHoldsTheFirstDifferingPixel)
{
    const fs::path file = m_folder / "ref.png";
    support::savePng(sample(), file);
    const picture::Bitmap changed = sampleWithTwoChanged();
    const std::string differ = "ref.png: 2 pixels differ, first at (3,0) ours 0x00FF00 reference 0x000000, "
                               "all within x 1..3 y 0..2";
    const replay::DrawnStep fill { 2, "fill 0 0 5 3", { 0, 0, 5, 3 } };
    struct Case {
        const char* name;
        std::vector<replay::DrawnStep> steps;
        std::string named;
    };
    // The first differing pixel is (3,0) in each case. The box 3 0 4 1 holds it, 0 0 3 1 ends at
    // column 2, and 0 2 2 3 and 0 1 2 3 hold just the other changed pixel, (1,2).
    const Case cases[] = {
        { "the last of those holding it, not the last step",
            { fill, { 3, "rect 3 0 4 1", { 3, 0, 4, 1 } }, { 4, "rect 0 2 2 3", { 0, 2, 2, 3 } } },
            "; the last step whose change box holds it: line 3 \"rect 3 0 4 1\"" },
        { "a box whose right column is the pixel's does not hold it",
            { fill, { 3, "rect 0 0 3 1", { 0, 0, 3, 1 } } },
            "; the last step whose change box holds it: line 2 \"fill 0 0 5 3\"" },
        { "none holds it", { { 5, "lineto 0 2", { 0, 1, 2, 3 } } },
            "; no drawing step's change box holds it" },
        { "no steps at all", {}, "; no drawing step's change box holds it" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(support::pictureDifferences(changed, file, c.steps), differ + c.named) << c.name;
}

TEST_F(PictureDifferencesTest, SizeMismatchAndUnreadableReference)
{
    const fs::path file = m_folder / "ref.png";
    support::savePng(sample(), file);
    // Both pictures have 15 pixels, so the sides themselves must be compared, not the number of
    // pixels.
    EXPECT_EQ(support::pictureDifferences(picture::Bitmap(3, 5), file), "ref.png: size 3x5, reference 5x3");
    EXPECT_THROW(support::loadPng(m_folder / "missing.png"), std::runtime_error);
    EXPECT_THROW(support::pictureDifferences(sample(), m_folder / "missing.png"), std::runtime_error);
}

} // namespace
