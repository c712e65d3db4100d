// SPDX-License-Identifier: MIT

#pragma once

#include "tools/replay/Script.h"

#include "picture/Bitmap.h"
#include "picture/Canvas.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace replay {

// A drawing command that changed pixels, with the box around them that the canvas reported.
struct DrawnStep {
    int line = 0;
    std::string command; // as written
    picture::Rect changed;
    friend bool operator==(const DrawnStep&, const DrawnStep&) = default;
};

// Draws a script through our canvas. Pen and brush carry over a `size` line (only the first
// bitmap starts with the black width-1 pen and the white brush), as in the reference renderer.
class Player {
public:
    // Called for each `out` line with the picture so far; may throw ScriptError.
    using Output = std::function<void(const picture::Bitmap&, const Command&)>;
    explicit Player(Output output);
    ~Player();

    // Runs every command; a repeated pass (`bench`) skips `size` and `out`. Drawing before the
    // first `size` is a ScriptError.
    void play(const Script& script, bool repeat = false);

    const picture::Bitmap* bitmap() const { return m_bitmap.get(); }

    // From the next size line on, keeps the steps that drew the current bitmap, in order, to tell
    // which one drew a pixel. Off unless asked for: the benchmarks replay without it.
    void keepSteps() { m_keepSteps = true; }
    const std::vector<DrawnStep>& steps() const { return m_steps; }

private:
    void run(const Command& command, bool repeat);
    picture::Canvas& canvas(const Command& command);

    Output m_output;
    std::unique_ptr<picture::Bitmap> m_bitmap;
    std::unique_ptr<picture::Canvas> m_canvas;
    picture::Color m_penColor = 0x000000;
    int m_penWidth = 1;
    picture::Color m_brushColor = 0xFFFFFF;
    bool m_keepSteps = false;
    const Command* m_running = nullptr;
    std::vector<DrawnStep> m_steps;
};

} // namespace replay
