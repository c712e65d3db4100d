// SPDX-License-Identifier: MIT

// replay SCRIPT...: draws each drawing script through our canvas and writes the pictures its
// "out" lines name, as the reference renderer does; "bench N" then times N more passes.

#include "tools/replay/Player.h"
#include "tools/replay/Ppm.h"
#include "tools/replay/Script.h"

#include <chrono>
#include <cstdio>
#include <exception>

namespace {

void playFile(const char* path)
{
    const replay::Script script = replay::loadScript(path);
    replay::Player player([](const picture::Bitmap& bitmap, const replay::Command& out) {
        if (!replay::writePpm(bitmap, out.file))
            throw replay::ScriptError(out.line, "cannot write \"" + out.file + "\"");
    });
    player.play(script);
    if (script.benchPasses <= 0)
        return;
    const auto start = std::chrono::steady_clock::now();
    for (int pass = 0; pass < script.benchPasses; ++pass)
        player.play(script, true);
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    std::printf("us_per_pass %.3f\n", spent.count() / script.benchPasses);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: replay SCRIPT...\n");
        return 2;
    }
    for (int i = 1; i < argc; ++i) {
        try {
            playFile(argv[i]);
        } catch (const replay::ScriptError& e) {
            std::fprintf(stderr, "replay: %s:%s\n", argv[i], e.what());
            return 1;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "replay: %s: %s\n", argv[i], e.what());
            return 1;
        }
    }
    return 0;
}
