// SPDX-License-Identifier: MIT

// The replay tool's script reader and player: malformed scripts give one clear message with the
// line number; pen and brush carry over a new bitmap; repeated passes skip size and out; the
// PPM bytes are the reference renderer's.

#include "tools/replay/Script.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/replay/Player.h"
#include "tools/replay/Ppm.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

replay::Script parse(const std::string& text)
{
    std::istringstream in(text);
    return replay::parseScript(in);
}

// Parses and plays the text, so errors found in either stage come back as the same kind of
// message. The callback does nothing, so an out line in a case writes no picture.
std::string errorOf(const std::string& text)
{
    try {
        replay::Player player([](const picture::Bitmap&, const replay::Command&) {});
        player.play(parse(text));
    } catch (const replay::ScriptError& e) {
        return e.what();
    }
    return "no error";
}

TEST(ScriptTest, MalformedLinesAreReportedWithTheirLineNumber)
{
    // One point more than the 32 a polygon may have.
    const std::string polygon33 = [] {
        std::string s = "polygon";
        for (int i = 0; i < 33; ++i)
            s += " 1 2";
        return s;
    }();
    const std::vector<std::pair<std::string, std::string>> cases {
        { "size 8 8\n\nfrobnicate 1 2\n", "3: unknown command \"frobnicate\"" },
        { "# a comment\n", "1: unknown command \"#\"" },
        { "size 8\n", "1: missing number" },
        { "size 8 x\n", "1: number is not a decimal number: \"x\"" },
        { "size 8 8\nrect 1 2 3 4.5\n", "2: number is not a decimal number: \"4.5\"" },
        { "size 8 8\nrect 1 2 3 --4\n", "2: number is not a decimal number: \"--4\"" },
        { "size 8 8\nrect 1 2 3\n", "2: missing number" },
        { "size 8 8\nrect 1 2 3 4 5\n", "2: unexpected \"5\" after rect" },
        { "size 8 8\nfill 0 0 2147483648 1\n", "2: number is outside the 32-bit range: \"2147483648\"" },
        { "size 0 8\n", "1: size needs a positive width and height, at most 64 M pixels" },
        { "size 100000 100000\n", "1: size needs a positive width and height, at most 64 M pixels" },
        { "pen 0x1000000 1\n", "1: colour is not 0xBBGGRR: \"0x1000000\"" },
        { "brush green\n", "1: colour is not 0xBBGGRR: \"green\"" },
        { "pen 0xFF\n", "1: missing number" },
        { "brush\n", "1: missing colour" },
        { "size 8 8\npolygon 1 2 3\n", "2: polygon needs pairs of coordinates" },
        { "size 8 8\n" + polygon33 + "\n", "2: polygon has more than 32 points" },
        { "size 8 8\nout\n", "2: missing file name" },
        { "bench -1\n", "1: bench needs a count of 0 or more" },
        { "pen 0xFF 2\nmoveto 1 1\n", "2: nothing to draw on before the first size line" },
        { "out picture.ppm\n", "1: nothing to draw on before the first size line" },
    };
    for (const auto& [script, message] : cases)
        EXPECT_EQ(errorOf(script), message) << script;
}

TEST(ScriptTest, PenAndBrushCarryOverANewBitmapAndRepeatedPassesSkipSizeAndOut)
{
    // Pen and brush are set before any bitmap exists. The script also covers indentation, a colour
    // without 0x and a polygon without points, all of which must be accepted.
    const replay::Script script = parse("  pen 0x0000FF 2\n"
                                        "brush 00FF00\n"
                                        "size 10 10\n"
                                        "rect 2 2 8 8\n"
                                        "out a.ppm\n"
                                        "polygon\n"
                                        "bench 3\n");
    EXPECT_EQ(script.benchPasses, 3);
    std::vector<std::string> outs;
    picture::Color corner = 0;
    picture::Color inside = 0;
    // The callback runs at each out line, so the pixels are sampled as the bitmap stands at that
    // moment.
    replay::Player player([&](const picture::Bitmap& b, const replay::Command& out) {
        outs.push_back(out.file + "@" + std::to_string(out.line));
        corner = b.pixel(1, 1); // the width-2 pen reaches one pixel left of and above the box
        inside = b.pixel(4, 4);
    });
    player.play(script);
    EXPECT_EQ(outs, std::vector<std::string> { "a.ppm@5" });
    // Colours are 0xBBGGRR, so the pen is red and the brush green. Seeing both proves that the
    // size line did not reset them.
    EXPECT_EQ(corner, 0x0000FFu);
    EXPECT_EQ(inside, 0x00FF00u);
    const picture::Bitmap* first = player.bitmap();
    // The second argument makes this a repeated pass. The callback count must stay at one, and the
    // bitmap must be the one from the first pass.
    player.play(script, true);
    EXPECT_EQ(outs.size(), 1u);
    EXPECT_EQ(player.bitmap(), first);
}

TEST(ScriptTest, KeptStepsAreTheDrawingCommandsOfTheCurrentBitmapThatChangedPixels)
{
    const replay::Script script = parse("size 10 10\n"
                                        "fill 0 0 3 3\n"
                                        "out a.ppm\n"
                                        "size 10 10\n"
                                        "\tbrush 0x00FF00\n"
                                        "  rect 5 5 2 2 \n"
                                        "moveto 1 1\n"
                                        "lineto 1 1\n"
                                        "out b.ppm\n");
    std::vector<std::vector<replay::DrawnStep>> atOut;
    // The lambda refers to the player it is being passed to. That works because it is called only
    // during play, when the player is fully constructed.
    replay::Player player(
        [&](const picture::Bitmap&, const replay::Command&) { atOut.push_back(player.steps()); });
    // Asked for before playing, so that the steps are recorded from the first command on.
    player.keepSteps();
    player.play(script);
    using Steps = std::vector<replay::DrawnStep>;
    // The second size line starts a new list, so the fill is gone at the second out. Brush and
    // moveto are no drawing steps, and the lineto from 1 1 to 1 1 changes no pixel. The rect's
    // text has lost its outer spaces, and its corners 5 5 2 2 come back in ascending order as 2 2
    // 5 5.
    EXPECT_EQ(atOut,
        (std::vector<Steps> { Steps { { 2, "fill 0 0 3 3", { 0, 0, 3, 3 } } },
            Steps { { 6, "rect 5 5 2 2", { 2, 2, 5, 5 } } } }));
}

// A brush line changes the brush and nothing else: the steps kept so far stay, and before the
// first size line there is no canvas to give it to.
TEST(ScriptTest, ABrushLineKeepsTheStepsAndNeedsNoBitmap)
{
    const replay::Script script = parse("brush 0x0000FF\n"
                                        "size 10 10\n"
                                        "fill 0 0 3 3\n"
                                        "brush 0x00FF00\n"
                                        "fill 5 5 7 7\n"
                                        "out a.ppm\n");
    std::vector<replay::DrawnStep> atOut;
    replay::Player player([&](const picture::Bitmap&, const replay::Command&) { atOut = player.steps(); });
    player.keepSteps();
    player.play(script);
    EXPECT_EQ(atOut,
        (std::vector<replay::DrawnStep> {
            { 3, "fill 0 0 3 3", { 0, 0, 3, 3 } }, { 5, "fill 5 5 7 7", { 5, 5, 7, 7 } } }));
    // The first fill keeps the colour the brush had when it was drawn, here the one set before the
    // size line.
    EXPECT_EQ(player.bitmap()->pixel(1, 1), 0x0000FFu);
    EXPECT_EQ(player.bitmap()->pixel(6, 6), 0x00FF00u);
}

TEST(ScriptTest, PpmBytesAreHeaderThenRedGreenBlue)
{
    picture::Bitmap b(2, 1);
    b.setPixel(0, 0, 0x332211);
    b.setPixel(1, 0, 0x0000FF);
    // The length is given because the pixel bytes contain zeros, at which a plain literal would
    // end: 11 bytes of header and 6 of pixels make 17. The first pixel, 0x332211, is written red
    // first as 11 22 33.
    EXPECT_EQ(replay::ppmBytes(b), std::string("P6\n2 1\n255\n\x11\x22\x33\xFF\x00\x00", 17));
}

// The tool itself: its exit status and its one line on stderr.
struct ToolRun {
    // The tool's exit status, or -1 when it could not be started through the pipe or did not exit
    // normally.
    int status;
    std::string output;
};

// popen reads only standard output, so 2>&1 brings the error line into the same text. The single
// quotes keep a path with spaces one argument.
ToolRun runReplay(const std::filesystem::path& script)
{
    const std::string command = std::string(REPLAY_EXECUTABLE) + " '" + script.string() + "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    ToolRun run { -1, {} };
    std::array<char, 256> chunk {};
    // fgets returns at most 255 characters at a time, so a longer line arrives in pieces and is
    // joined here.
    while (pipe != nullptr && std::fgets(chunk.data(), chunk.size(), pipe) != nullptr)
        run.output += chunk.data();
    if (pipe != nullptr) {
        const int status = ::pclose(pipe);
        // pclose gives a wait status, not an exit code. A tool ended by a signal has no exit code
        // and yields -1, which no expected status matches.
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return run;
}

TEST(ScriptTest, ToolFailsWithOneLineOnBadScriptsAndTimesBench)
{
    const support::TemporaryFolder temporary("replay-test");
    const std::filesystem::path& folder = temporary.path();
    // The stream is a temporary that closes at the end of its statement, so the script is
    // completely on disk before the tool opens it.
    const auto write = [&](const char* name, const char* text) {
        std::ofstream(folder / name) << text;
        return folder / name;
    };
    const ToolRun unwritable
        = runReplay(write("unwritable.txt", "size 4 4\nrect 0 0 3 3\nout /nonexistent/dir/x.ppm\n"));
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_EQ(unwritable.output,
        "replay: " + (folder / "unwritable.txt").string() + ":3: cannot write \"/nonexistent/dir/x.ppm\"\n");

    const ToolRun missing = runReplay(folder / "missing.txt");
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(
        missing.output, "replay: " + (folder / "missing.txt").string() + ":0: cannot read the script\n");

    // The ellipse lacks its fourth number, so this shows a malformed line reaching the user
    // through the tool, with the script's path in front.
    const ToolRun bad = runReplay(write("bad.txt", "size 4 4\nellipse 1 2 3\n"));
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.output, "replay: " + (folder / "bad.txt").string() + ":2: missing number\n");

    const std::filesystem::path picture = folder / "ok.ppm";
    const ToolRun bench = runReplay(
        write("bench.txt", ("size 4 4\nellipse 0 0 4 4\nout " + picture.string() + "\nbench 5\n").c_str()));
    EXPECT_EQ(bench.status, 0);
    // rfind from position 0 can match only at the start, so this tests the prefix. The time after
    // it differs from run to run and is not compared.
    EXPECT_EQ(bench.output.rfind("us_per_pass ", 0), 0u) << bench.output;
    // The header has 11 bytes and the pixels 48, so the file must have 59. The bench passes must
    // not have added to it.
    EXPECT_EQ(std::filesystem::file_size(picture),
        std::string("P6\n4 4\n255\n").size() + std::size_t { 48 } /* 4x4 pixels, 3 bytes each */);
}

} // namespace
