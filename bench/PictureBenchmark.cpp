// SPDX-License-Identifier: MIT

// The program's two real drawing workloads replayed through our canvas: the whole bus scene
// (six windows and six faces, then one wheel tick) and a single wheel tick. Beside our time,
// each gets a floor of its own: the spans its drawing paints, overdraw included, written once
// more with nothing else (the same run writer, no shapes, no clipping). With --gdi, the GDI
// reference renderer (under Wine) times the same script in the same run. The summary at the end
// prints the pixels, the times and the ratios side by side.

#include "tools/replay/Player.h"
#include "tools/replay/Ppm.h"
#include "tools/replay/Script.h"

#include "picture/Bitmap.h"
#include "picture/Canvas.h"
#include "picture/FillWords.h"
#include "picture/Span.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <sched.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Kind = replay::Command::Kind;

const fs::path benchFolder = BENCH_SCRIPTS;
const std::array<const char*, 2> workloads { "scene-6-6-tick", "tick" };

// ---- The spans of a workload ----

// A span as the floor writes it: its first word in the bitmap, its length and its word.
struct WordRun {
    std::size_t at = 0;
    std::int32_t count = 0;
    std::uint32_t word = 0;
};

struct Spans {
    int width = 0;
    int height = 0;
    std::vector<WordRun> runs;
    std::int64_t pixels = 0; // overdraw included
};

// One drawing command, as the replay player runs it on a repeated pass.
void draw(picture::Canvas& canvas, const replay::Command& command)
{
    const auto& n = command.numbers;
    switch (command.kind) {
    case Kind::Pen:
        canvas.setPenColor(command.color);
        canvas.setPenWidth(n[0]);
        return;
    case Kind::Brush:
        canvas.setBrushColor(command.color);
        return;
    case Kind::Fill:
        canvas.fillRect({ n[0], n[1], n[2], n[3] });
        return;
    case Kind::Rect:
        canvas.rectangle(n[0], n[1], n[2], n[3]);
        return;
    case Kind::Ellipse:
        canvas.ellipse(n[0], n[1], n[2], n[3]);
        return;
    case Kind::MoveTo:
        canvas.moveTo(n[0], n[1]);
        return;
    case Kind::LineTo:
        canvas.lineTo(n[0], n[1]);
        return;
    case Kind::Polygon: {
        std::vector<picture::Point> points;
        for (std::size_t i = 0; i + 1 < n.size() && points.size() < 32; i += 2)
            points.push_back({ n[i], n[i + 1] });
        canvas.polygon(points);
        return;
    }
    case Kind::Size:
    case Kind::Out:
    case Kind::Bench:
        return;
    }
}

// The spans of one repeated pass of a script that starts with its only size line: a first pass
// sets the pen, brush and pen position the repeated pass starts from. The spans must paint the
// picture that the replay player paints.
Spans spansOf(const replay::Script& script, const picture::Bitmap& played)
{
    const replay::Command& size = script.commands.front();
    if (size.kind != Kind::Size
        || std::any_of(script.commands.begin() + 1, script.commands.end(),
            [](const replay::Command& c) { return c.kind == Kind::Size; }))
        throw std::runtime_error("a workload starts with its only size line");
    Spans spans { size.numbers[0], size.numbers[1], {}, 0 };
    picture::Bitmap bitmap(spans.width, spans.height);
    picture::Canvas canvas(bitmap);
    for (const replay::Command& command : script.commands)
        draw(canvas, command);
    canvas.setSpanListener([&](const picture::Span& span) {
        spans.runs.push_back({ static_cast<std::size_t>(span.y) * static_cast<std::size_t>(spans.width)
                + static_cast<std::size_t>(span.x),
            span.count, picture::Bitmap::word(span.color) });
        spans.pixels += span.count;
    });
    for (const replay::Command& command : script.commands)
        draw(canvas, command);
    const std::size_t words = static_cast<std::size_t>(spans.width) * static_cast<std::size_t>(spans.height);
    if (!std::equal(bitmap.words(), bitmap.words() + words, played.words()))
        throw std::runtime_error("the spans do not paint the replayed picture");
    return spans;
}

// ---- The benchmarks ----

struct Workload {
    std::string name;
    replay::Script script;
    std::unique_ptr<replay::Player> player;
    Spans spans;
};

std::vector<Workload> loadWorkloads()
{
    std::vector<Workload> loaded;
    for (const char* name : workloads) {
        Workload w { name, replay::loadScript(benchFolder / (std::string(name) + ".txt")),
            std::make_unique<replay::Player>([](const picture::Bitmap&, const replay::Command&) {}), {} };
        w.player->play(w.script);
        w.player->play(w.script, true);
        w.spans = spansOf(w.script, *w.player->bitmap());
        loaded.push_back(std::move(w));
    }
    return loaded;
}

void replayPasses(benchmark::State& state, Workload& w)
{
    for ([[maybe_unused]] auto pass : state) {
        w.player->play(w.script, true);
        benchmark::DoNotOptimize(w.player->bitmap()->words());
        benchmark::ClobberMemory();
    }
}

void fillFloor(benchmark::State& state, const Spans& spans)
{
    picture::Bitmap bitmap(spans.width, spans.height);
    std::uint32_t* const words = bitmap.words();
    for ([[maybe_unused]] auto pass : state) {
        for (const WordRun& run : spans.runs)
            picture::raster::fillWords(words + run.at, run.count, run.word);
        benchmark::DoNotOptimize(words);
        benchmark::ClobberMemory();
    }
}

// Keeps each benchmark's time per pass in microseconds: the median of its repetitions, or its
// one run.
class Results : public benchmark::ConsoleReporter {
public:
    Results()
        : benchmark::ConsoleReporter(OO_Tabular)
    {
    }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        benchmark::ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (median || (run.run_type == Run::RT_Iteration && run.repetitions <= 1))
                m_microseconds[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }
    std::optional<double> microseconds(const std::string& name) const
    {
        const auto found = m_microseconds.find(name);
        return found == m_microseconds.end() ? std::nullopt : std::optional(found->second);
    }

private:
    std::map<std::string, double> m_microseconds;
};

// ---- The GDI reference ----

struct GdiRun {
    double microseconds = 0;
    bool samePicture = false;
};

// Runs the reference renderer's bench on the script in a folder of its own; nothing when it
// prints no time.
std::optional<GdiRun> runGdi(const fs::path& render, const Workload& w)
{
    const fs::path folder = fs::temp_directory_path() / ("picture-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path script = benchFolder / (w.name + ".txt");
    const std::string command = "cd '" + folder.string() + "' && '" + render.string() + "' --bench '"
        + script.string() + "' 2>/dev/null";
    std::optional<GdiRun> result;
    if (FILE* out = ::popen(command.c_str(), "r")) {
        std::array<char, 256> line {};
        double microseconds = 0;
        while (std::fgets(line.data(), line.size(), out))
            if (std::sscanf(line.data(), "gdi_us_per_pass %lf", &microseconds) == 1)
                result = GdiRun { microseconds, false };
        ::pclose(out);
    }
    if (result) {
        std::ifstream picture(folder / (w.name + ".ppm"), std::ios::binary);
        const std::string theirs { std::istreambuf_iterator<char>(picture), {} };
        result->samePicture = theirs == replay::ppmBytes(*w.player->bitmap());
    }
    fs::remove_all(folder);
    return result;
}

// GDI_REFERENCE names the renderer's folder; else it lies beside the project.
fs::path gdiRenderer()
{
    const char* folder = std::getenv("GDI_REFERENCE");
    return (folder ? fs::path(folder) : benchFolder / "../../../shared/gdi-reference") / "render";
}

// ---- The summary ----

std::string figure(std::optional<double> value, const char* format)
{
    if (!value)
        return "-";
    std::array<char, 32> text {};
    std::snprintf(text.data(), text.size(), format, *value);
    return text.data();
}

std::optional<double> ratio(std::optional<double> a, std::optional<double> b)
{
    if (!a || !b || *b <= 0)
        return std::nullopt;
    return *a / *b;
}

void printSummary(
    const std::vector<Workload>& loaded, const Results& results, const std::map<std::string, GdiRun>& gdi)
{
    std::printf("\n%-16s %9s %7s %10s %10s %10s %10s %10s  %s\n", "workload", "pixels", "spans", "floor_us",
        "ours_us", "ours/floor", "gdi_us", "ours/gdi", "picture");
    for (const Workload& w : loaded) {
        const std::optional<double> ours = results.microseconds(w.name + "/ours");
        const std::optional<double> floor = results.microseconds(w.name + "/fill_floor");
        const auto theirs = gdi.find(w.name);
        const std::optional<double> gdiTime
            = theirs == gdi.end() ? std::nullopt : std::optional(theirs->second.microseconds);
        const char* picture = theirs == gdi.end() ? "-"
            : theirs->second.samePicture          ? "identical"
                                                  : "differs";
        std::printf("%-16s %9lld %7zu %10s %10s %10s %10s %10s  %s\n", w.name.c_str(),
            static_cast<long long>(w.spans.pixels), w.spans.runs.size(), figure(floor, "%.2f").c_str(),
            figure(ours, "%.2f").c_str(), figure(ratio(ours, floor), "%.2fx").c_str(),
            figure(gdiTime, "%.1f").c_str(), figure(ratio(ours, gdiTime), "%.4fx").c_str(), picture);
    }
}

// Keeps this process, and the reference renderer it starts, on the CPU it runs on: the CPUs of a
// shared machine may differ in speed (on the development machine two of eight by a third), and a
// ratio of times taken on two of them would compare the CPUs.
void stayOnThisCpu()
{
    const int cpu = ::sched_getcpu();
    if (cpu < 0)
        return;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(cpu, &one);
    ::sched_setaffinity(0, sizeof one, &one);
}

} // namespace

// picture_bench [--gdi] [Google Benchmark options]. By default each benchmark runs 15 times,
// the runs of all four in random order and on one CPU, so that a change in the machine's speed
// reaches ours and the floor alike; the summary takes the medians.
int main(int argc, char** argv)
{
    stayOnThisCpu();
    std::vector<char*> arguments { argv[0] };
    std::array<std::string, 4> defaults { "--benchmark_repetitions=15", "--benchmark_min_time=0.05",
        "--benchmark_enable_random_interleaving=true", "--benchmark_report_aggregates_only=true" };
    for (std::string& option : defaults)
        arguments.push_back(option.data());
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    argc = count;
    argv = arguments.data();
    const bool withGdi
        = std::any_of(argv + 1, argv + argc, [](const char* a) { return std::strcmp(a, "--gdi") == 0; });
    std::vector<Workload> loaded = loadWorkloads();
    for (Workload& w : loaded) {
        benchmark::RegisterBenchmark((w.name + "/ours").c_str(), [&w](benchmark::State& s) {
            replayPasses(s, w);
        })->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((w.name + "/fill_floor").c_str(), [&w](benchmark::State& s) {
            fillFloor(s, w.spans);
        })->Unit(benchmark::kMicrosecond);
    }
    Results results;
    benchmark::RunSpecifiedBenchmarks(&results);
    std::map<std::string, GdiRun> gdi;
    if (withGdi)
        for (const Workload& w : loaded)
            if (const std::optional<GdiRun> run = runGdi(gdiRenderer(), w))
                gdi[w.name] = *run;
    printSummary(loaded, results, gdi);
    benchmark::Shutdown();
    return 0;
}
