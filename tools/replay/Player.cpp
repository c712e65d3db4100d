// SPDX-License-Identifier: MIT

#include "tools/replay/Player.h"

#include <algorithm>
#include <array>

namespace replay {

using Kind = Command::Kind;

Player::Player(Output output)
    : m_output(std::move(output))
{
}

Player::~Player() = default;

// Bitmap, pen and brush outlast the call, so a repeated pass paints over the picture the earlier
// one left.
void Player::play(const Script& script, bool repeat)
{
    for (const Command& command : script.commands)
        run(command, repeat);
}

// The drawing commands get their canvas here, so one before the first size line throws with its
// own line number instead of using a null pointer.
picture::Canvas& Player::canvas(const Command& command)
{
    if (!m_canvas)
        throw ScriptError(command.line, "nothing to draw on before the first size line");
    return *m_canvas;
}

void Player::run(const Command& command, bool repeat)
{
    const auto& n = command.numbers;
    // Lets the change handler below name the command being drawn. It points into the script, so it
    // must not be followed once the script is gone.
    m_running = &command;
    switch (command.kind) {
    case Kind::Size:
        if (repeat)
            return;
        // The canvas was built on the old bitmap, so it goes before that bitmap is replaced.
        m_canvas.reset();
        m_bitmap = std::make_unique<picture::Bitmap>(n[0], n[1]);
        m_canvas = std::make_unique<picture::Canvas>(*m_bitmap);
        // A new canvas knows nothing of earlier pen and brush lines; the members carry them over.
        m_canvas->setPenColor(m_penColor);
        m_canvas->setPenWidth(m_penWidth);
        m_canvas->setBrushColor(m_brushColor);
        m_steps.clear();
        // The flag is read here alone, which is why keepSteps takes effect at the next size line.
        if (m_keepSteps)
            m_canvas->setChangeHandler([this](const picture::Rect& box) {
                m_steps.push_back({ m_running->line, m_running->text, box });
            });
        return;
    case Kind::Pen:
        // Kept even without a canvas, so a pen line ahead of the first size line still counts.
        m_penColor = command.color;
        m_penWidth = n[0];
        if (m_canvas) {
            m_canvas->setPenColor(m_penColor);
            m_canvas->setPenWidth(m_penWidth);
        }
        return;
    case Kind::Brush:
        m_brushColor = command.color;
        if (m_canvas)
            m_canvas->setBrushColor(m_brushColor);
        return;
    case Kind::Fill:
        canvas(command).fillRect({ n[0], n[1], n[2], n[3] });
        return;
    case Kind::Rect:
        canvas(command).rectangle(n[0], n[1], n[2], n[3]);
        return;
    case Kind::Ellipse:
        canvas(command).ellipse(n[0], n[1], n[2], n[3]);
        return;
    case Kind::MoveTo:
        canvas(command).moveTo(n[0], n[1]);
        return;
    case Kind::LineTo:
        canvas(command).lineTo(n[0], n[1]);
        return;
    case Kind::Polygon: {
        std::array<picture::Point, 32> points;
        // Takes whole pairs, up to 32 points: 7 numbers make 3 points and the last is ignored.
        const std::size_t count = std::min(n.size() / 2, points.size());
        for (std::size_t i = 0; i < count; ++i)
            points[i] = { n[2 * i], n[2 * i + 1] };
        canvas(command).polygon(std::span<const picture::Point>(points.data(), count));
        return;
    }
    case Kind::Out:
        if (!repeat)
            m_output(canvas(command).bitmap(), command);
        return;
    case Kind::Bench:
        return;
    }
}

} // namespace replay
