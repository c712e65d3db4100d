// SPDX-License-Identifier: MIT

// The program's two real drawing workloads replayed through our canvas: the whole bus scene
// (six windows and six faces, then one wheel tick) and a single wheel tick.

#include "tools/replay/Player.h"
#include "tools/replay/Script.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

const std::filesystem::path benchFolder = BENCH_SCRIPTS;

void replayScript(benchmark::State& state, const std::string& name)
{
    const replay::Script script = replay::loadScript(benchFolder / name);
    replay::Player player([](const picture::Bitmap&, const replay::Command&) {});
    player.play(script);
    for ([[maybe_unused]] auto pass : state) {
        player.play(script, true);
        benchmark::DoNotOptimize(player.bitmap()->words());
        benchmark::ClobberMemory();
    }
}

void scene(benchmark::State& state)
{
    replayScript(state, "scene-6-6-tick.txt");
}
void tick(benchmark::State& state)
{
    replayScript(state, "tick.txt");
}

} // namespace

BENCHMARK(scene)->Unit(benchmark::kMicrosecond);
BENCHMARK(tick)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
