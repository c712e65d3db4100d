// SPDX-License-Identifier: MIT

#pragma once

#include "picture/Color.h"
#include "picture/Geometry.h"

#include <filesystem>
#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace replay {

// A drawing script in the reference renderer's format, one command a line:
//   size W H | pen COLOR WIDTH | brush COLOR | fill L T R B | rect L T R B | ellipse L T R B
//   moveto X Y | lineto X Y | polygon X1 Y1 ... (up to 32 points) | out FILE | bench N
// Numbers are decimal, colours 0xBBGGRR in hex. Blank lines are skipped.
struct Command {
    enum class Kind { Size, Pen, Brush, Fill, Rect, Ellipse, MoveTo, LineTo, Polygon, Out, Bench };
    Kind kind = Kind::Size;
    int line = 0;
    std::vector<std::int32_t> numbers;
    picture::Color color = 0;
    std::string file;
    std::string text; // the line as written, without the blanks around it
};

struct Script {
    std::vector<Command> commands;
    int benchPasses = 0; // the last bench line's N
};

// "LINE: what is wrong", for the first line that is not a valid command.
class ScriptError : public std::runtime_error {
public:
    ScriptError(int line, const std::string& what)
        : std::runtime_error(std::to_string(line) + ": " + what)
        , m_line(line)
    {
    }
    int line() const { return m_line; }

private:
    int m_line;
};

Script parseScript(std::istream& in);
Script loadScript(const std::filesystem::path& file); // a file that cannot be read: line 0

} // namespace replay
