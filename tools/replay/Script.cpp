// SPDX-License-Identifier: MIT

#include "tools/replay/Script.h"

#include <cctype>
#include <charconv>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>

namespace replay {

namespace {

using Kind = Command::Kind;

// Turns script text into a list of checked commands, or throws ScriptError at the first bad line.
// Each line gets its own LineReader, which moves forward through the words and never back. The
// first word picks a Syntax from the table, and parseCommand then takes the arguments in order:
// colour or file name, then numbers. Limits on size and bench values are checked last, when the
// argument count is already known to be right.
struct Syntax {
    Kind kind;
    int numbers; // -1: a list of point coordinates
};

// The transparent comparator lets find take a string_view without building a string.
const std::map<std::string, Syntax, std::less<>>& syntaxes()
{
    static const std::map<std::string, Syntax, std::less<>> table {
        { "size", { Kind::Size, 2 } },
        { "pen", { Kind::Pen, 1 } },
        { "brush", { Kind::Brush, 0 } },
        { "fill", { Kind::Fill, 4 } },
        { "rect", { Kind::Rect, 4 } },
        { "ellipse", { Kind::Ellipse, 4 } },
        { "moveto", { Kind::MoveTo, 2 } },
        { "lineto", { Kind::LineTo, 2 } },
        { "polygon", { Kind::Polygon, -1 } },
        { "out", { Kind::Out, 0 } },
        { "bench", { Kind::Bench, 1 } },
    };
    return table;
}

constexpr std::size_t maxPolygonPoints = 32;
// 2^26 is 67,108,864 pixels, so 8192 x 8192 is the largest square accepted.
constexpr std::int64_t maxPixels = std::int64_t { 1 } << 26;

// Reads the words of one line, with the line number for messages.
class LineReader {
public:
    // Only a view is kept, so the text must outlive the reader and the words it returns.
    LineReader(std::string_view text, int line)
        : m_text(text)
        , m_line(line)
    {
    }

    // Skips blanks first, so trailing ones, such as a carriage return, don't count as another
    // argument.
    bool atEnd()
    {
        skipBlanks();
        return m_at == m_text.size();
    }
    std::string_view word()
    {
        skipBlanks();
        const std::size_t start = m_at;
        // The cast matters because isspace is undefined for negative char values.
        while (m_at < m_text.size() && !std::isspace(static_cast<unsigned char>(m_text[m_at])))
            ++m_at;
        return m_text.substr(start, m_at - start);
    }
    std::int32_t number(std::string_view what)
    {
        std::string_view w = word();
        if (w.empty())
            fail("missing " + std::string(what));
        // from_chars takes a minus but no plus, so one plus is removed here; the test below still
        // refuses "++5" and "+-5".
        const std::string_view digits = (w.front() == '+') ? w.substr(1) : w;
        std::int64_t value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (digits.empty() || digits.front() == '+' || (w.front() == '+' && digits.front() == '-')
            || end != digits.data() + digits.size() || error == std::errc::invalid_argument)
            fail(std::string(what) + " is not a decimal number: \"" + std::string(w) + "\"");
        // Parsing in 64 bits lets 2147483648 be read and then refused here; the error code catches
        // numbers too long even for that.
        if (error == std::errc::result_out_of_range || value < std::numeric_limits<std::int32_t>::min()
            || value > std::numeric_limits<std::int32_t>::max())
            fail(std::string(what) + " is outside the 32-bit range: \"" + std::string(w) + "\"");
        return static_cast<std::int32_t>(value);
    }
    picture::Color color()
    {
        std::string_view w = word();
        if (w.empty())
            fail("missing colour");
        std::string_view digits = w;
        // from_chars doesn't accept the prefix in base 16. A bare "0x" keeps it and fails, as
        // parsing stops at the x.
        if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'))
            digits.remove_prefix(2);
        std::uint64_t value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
        if (digits.empty() || end != digits.data() + digits.size() || error != std::errc {}
            || value > 0xFFFFFF)
            fail("colour is not 0xBBGGRR: \"" + std::string(w) + "\"");
        return static_cast<picture::Color>(value);
    }
    [[noreturn]] void fail(const std::string& what) const { throw ScriptError(m_line, what); }

private:
    void skipBlanks()
    {
        while (m_at < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_at])))
            ++m_at;
    }

    std::string_view m_text;
    std::size_t m_at = 0;
    int m_line;
};

Command parseCommand(LineReader& reader, std::string_view name, int line)
{
    const auto found = syntaxes().find(name);
    if (found == syntaxes().end())
        reader.fail("unknown command \"" + std::string(name) + "\"");
    const Syntax syntax = found->second;
    Command command { syntax.kind, line, {}, 0, {}, {} };
    if (syntax.kind == Kind::Pen || syntax.kind == Kind::Brush)
        command.color = reader.color();
    if (syntax.kind == Kind::Out) {
        command.file = std::string(reader.word());
        if (command.file.empty())
            reader.fail("missing file name");
    }
    // Runs zero times for a polygon, whose count is -1.
    for (int i = 0; i < syntax.numbers; ++i)
        command.numbers.push_back(reader.number("number"));
    if (syntax.numbers < 0) {
        while (!reader.atEnd())
            command.numbers.push_back(reader.number("coordinate"));
        // Zero is even, so a polygon without coordinates passes.
        if (command.numbers.size() % 2 != 0)
            reader.fail("polygon needs pairs of coordinates");
        if (command.numbers.size() > 2 * maxPolygonPoints)
            reader.fail("polygon has more than 32 points");
    }
    if (!reader.atEnd())
        reader.fail("unexpected \"" + std::string(reader.word()) + "\" after " + std::string(name));
    // The product is taken in 64 bits, where two 32-bit factors can't overflow.
    if (syntax.kind == Kind::Size
        && (command.numbers[0] <= 0 || command.numbers[1] <= 0
            || std::int64_t { command.numbers[0] } * command.numbers[1] > maxPixels))
        reader.fail("size needs a positive width and height, at most 64 M pixels");
    if (syntax.kind == Kind::Bench && command.numbers[0] < 0)
        reader.fail("bench needs a count of 0 or more");
    return command;
}

std::string trimmed(std::string_view text)
{
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

} // namespace

Script parseScript(std::istream& in)
{
    Script script;
    std::string text;
    // The count advances on blank lines too, so messages match the lines of the file.
    for (int line = 1; std::getline(in, text); ++line) {
        LineReader reader(text, line);
        const std::string_view name = reader.word();
        if (name.empty())
            continue;
        Command command = parseCommand(reader, name, line);
        command.text = trimmed(text);
        // The bench command also stays in the list; a later one replaces the pass count.
        if (command.kind == Kind::Bench)
            script.benchPasses = command.numbers[0];
        script.commands.push_back(std::move(command));
    }
    return script;
}

Script loadScript(const std::filesystem::path& file)
{
    std::ifstream in(file);
    if (!in)
        throw ScriptError(0, "cannot read the script");
    return parseScript(in);
}

} // namespace replay
