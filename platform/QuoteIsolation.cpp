// SPDX-License-Identifier: MIT

#include "platform/QuoteIsolation.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {

// Sets the quoted part of a message apart so that its writing direction cannot reorder the words
// around it. withQuoteIsolated() cuts out the text between the outermost quotes, charactersOf()
// splits it into code points that still view the original bytes, and turnsTheWordsAround() decides
// whether anything needs doing. If so, isolated() copies the bytes and adds isolate characters,
// counting the isolates left open. Both the decision and the copying rest on directionOf(), which
// knows the control characters by value and looks up letters in the sorted table of ranges.
struct Range {
    char32_t first;
    char32_t last;
};

// The characters of the right-to-left classes R and AL, as Unicode 14 has them (made with
// Python's unicodedata.bidirectional).
constexpr Range rightToLeft[] = {
    { 0x05BE, 0x05BE },
    { 0x05C0, 0x05C0 },
    { 0x05C3, 0x05C3 },
    { 0x05C6, 0x05C6 },
    { 0x05D0, 0x05EA },
    { 0x05EF, 0x05F4 },
    { 0x0608, 0x0608 },
    { 0x060B, 0x060B },
    { 0x060D, 0x060D },
    { 0x061B, 0x064A },
    { 0x066D, 0x066F },
    { 0x0671, 0x06D5 },
    { 0x06E5, 0x06E6 },
    { 0x06EE, 0x06EF },
    { 0x06FA, 0x070D },
    { 0x070F, 0x0710 },
    { 0x0712, 0x072F },
    { 0x074D, 0x07A5 },
    { 0x07B1, 0x07B1 },
    { 0x07C0, 0x07EA },
    { 0x07F4, 0x07F5 },
    { 0x07FA, 0x07FA },
    { 0x07FE, 0x0815 },
    { 0x081A, 0x081A },
    { 0x0824, 0x0824 },
    { 0x0828, 0x0828 },
    { 0x0830, 0x083E },
    { 0x0840, 0x0858 },
    { 0x085E, 0x085E },
    { 0x0860, 0x086A },
    { 0x0870, 0x088E },
    { 0x08A0, 0x08C9 },
    { 0x200F, 0x200F },
    { 0xFB1D, 0xFB1D },
    { 0xFB1F, 0xFB28 },
    { 0xFB2A, 0xFB36 },
    { 0xFB38, 0xFB3C },
    { 0xFB3E, 0xFB3E },
    { 0xFB40, 0xFB41 },
    { 0xFB43, 0xFB44 },
    { 0xFB46, 0xFBC2 },
    { 0xFBD3, 0xFD3D },
    { 0xFD50, 0xFD8F },
    { 0xFD92, 0xFDC7 },
    { 0xFDF0, 0xFDFC },
    { 0xFE70, 0xFE74 },
    { 0xFE76, 0xFEFC },
    { 0x10800, 0x10805 },
    { 0x10808, 0x10808 },
    { 0x1080A, 0x10835 },
    { 0x10837, 0x10838 },
    { 0x1083C, 0x1083C },
    { 0x1083F, 0x10855 },
    { 0x10857, 0x1089E },
    { 0x108A7, 0x108AF },
    { 0x108E0, 0x108F2 },
    { 0x108F4, 0x108F5 },
    { 0x108FB, 0x1091B },
    { 0x10920, 0x10939 },
    { 0x1093F, 0x1093F },
    { 0x10980, 0x109B7 },
    { 0x109BC, 0x109CF },
    { 0x109D2, 0x10A00 },
    { 0x10A10, 0x10A13 },
    { 0x10A15, 0x10A17 },
    { 0x10A19, 0x10A35 },
    { 0x10A40, 0x10A48 },
    { 0x10A50, 0x10A58 },
    { 0x10A60, 0x10A9F },
    { 0x10AC0, 0x10AE4 },
    { 0x10AEB, 0x10AF6 },
    { 0x10B00, 0x10B35 },
    { 0x10B40, 0x10B55 },
    { 0x10B58, 0x10B72 },
    { 0x10B78, 0x10B91 },
    { 0x10B99, 0x10B9C },
    { 0x10BA9, 0x10BAF },
    { 0x10C00, 0x10C48 },
    { 0x10C80, 0x10CB2 },
    { 0x10CC0, 0x10CF2 },
    { 0x10CFA, 0x10D23 },
    { 0x10E80, 0x10EA9 },
    { 0x10EAD, 0x10EAD },
    { 0x10EB0, 0x10EB1 },
    { 0x10F00, 0x10F27 },
    { 0x10F30, 0x10F45 },
    { 0x10F51, 0x10F59 },
    { 0x10F70, 0x10F81 },
    { 0x10F86, 0x10F89 },
    { 0x10FB0, 0x10FCB },
    { 0x10FE0, 0x10FF6 },
    { 0x1E800, 0x1E8C4 },
    { 0x1E8C7, 0x1E8CF },
    { 0x1E900, 0x1E943 },
    { 0x1E94B, 0x1E94B },
    { 0x1E950, 0x1E959 },
    { 0x1E95E, 0x1E95F },
    { 0x1EC71, 0x1ECB4 },
    { 0x1ED01, 0x1ED3D },
    { 0x1EE00, 0x1EE03 },
    { 0x1EE05, 0x1EE1F },
    { 0x1EE21, 0x1EE22 },
    { 0x1EE24, 0x1EE24 },
    { 0x1EE27, 0x1EE27 },
    { 0x1EE29, 0x1EE32 },
    { 0x1EE34, 0x1EE37 },
    { 0x1EE39, 0x1EE39 },
    { 0x1EE3B, 0x1EE3B },
    { 0x1EE42, 0x1EE42 },
    { 0x1EE47, 0x1EE47 },
    { 0x1EE49, 0x1EE49 },
    { 0x1EE4B, 0x1EE4B },
    { 0x1EE4D, 0x1EE4F },
    { 0x1EE51, 0x1EE52 },
    { 0x1EE54, 0x1EE54 },
    { 0x1EE57, 0x1EE57 },
    { 0x1EE59, 0x1EE59 },
    { 0x1EE5B, 0x1EE5B },
    { 0x1EE5D, 0x1EE5D },
    { 0x1EE5F, 0x1EE5F },
    { 0x1EE61, 0x1EE62 },
    { 0x1EE64, 0x1EE64 },
    { 0x1EE67, 0x1EE6A },
    { 0x1EE6C, 0x1EE72 },
    { 0x1EE74, 0x1EE77 },
    { 0x1EE79, 0x1EE7C },
    { 0x1EE7E, 0x1EE7E },
    { 0x1EE80, 0x1EE89 },
    { 0x1EE8B, 0x1EE9B },
    { 0x1EEA1, 0x1EEA3 },
    { 0x1EEA5, 0x1EEA9 },
    { 0x1EEAB, 0x1EEBB },
};

constexpr char32_t firstStrongIsolate = 0x2068;
constexpr char32_t popDirectionalIsolate = 0x2069;

// Embedding covers embeddings, overrides and their closing character alike, because isolated()
// copies them without counting; only Isolate, PopIsolate and Paragraph change its count.
enum class Direction { Other, RightToLeft, Embedding, Isolate, PopIsolate, Paragraph };

Direction directionOf(char32_t c)
{
    switch (c) {
    case 0x202A: // LRE
    case 0x202B: // RLE
    case 0x202C: // PDF
    case 0x202D: // LRO
    case 0x202E: // RLO
        return Direction::Embedding;
    case 0x2066: // LRI
    case 0x2067: // RLI
    case firstStrongIsolate:
        return Direction::Isolate;
    case popDirectionalIsolate:
        return Direction::PopIsolate;
    case 0x000A:
    case 0x000D:
    case 0x001C:
    case 0x001D:
    case 0x001E:
    case 0x0085:
    case 0x2029:
        return Direction::Paragraph;
    default:
        break;
    }
    // Finds the first range that starts after c, so only the one before it can hold c; this needs
    // the table sorted and free of overlaps. For 0x05D3 that is 05D0..05EA, which holds it; 0x05EB
    // gets the same range but lies past its end, so it is Other. A character below the first
    // range, such as any ASCII letter, has no range before it.
    const auto* range = std::upper_bound(std::begin(rightToLeft), std::end(rightToLeft), c,
        [](char32_t point, const Range& known) { return point < known.first; });
    return range != std::begin(rightToLeft) && c <= std::prev(range)->last ? Direction::RightToLeft
                                                                           : Direction::Other;
}

// One character of UTF-8 text: its code point and its bytes. A byte that begins no character
// is a character of its own, of no direction.
struct Character {
    char32_t point;
    std::string_view bytes;
};

// Needs at < text.size(). The bytes returned are a view into text, never empty.
Character characterAt(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    // The lead byte's high bits give the length; a continuation byte, or one from 0xF8 up, gives
    // 0.
    const std::size_t length = lead < 0x80 ? 1
        : (lead >> 5) == 0x6               ? 2
        : (lead >> 4) == 0xE               ? 3
        : (lead >> 3) == 0x1E              ? 4
                                           : 0;
    // Also catches a character cut off by the end of the text. U+FFFD is in no range of the table,
    // so the stray byte counts as Other and is copied unchanged.
    if (length == 0 || at + length > text.size())
        return { 0xFFFD, text.substr(at, 1) };
    // The mask strips the length bits: 0x1F, 0x0F or 0x07 for two, three or four bytes. For D7 90
    // the lead leaves 0x17, and the second byte makes it (0x17 << 6) | 0x10 = 0x5D0.
    char32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        // Gives up the lead byte alone, so reading resumes at the very next byte and a whole
        // character that follows a broken one is not swallowed.
        if ((next >> 6) != 0x2)
            return { 0xFFFD, text.substr(at, 1) };
        point = (point << 6) | (next & 0x3F);
    }
    return { point, text.substr(at, length) };
}

std::vector<Character> charactersOf(std::string_view text)
{
    std::vector<Character> characters;
    // Each step advances by the bytes just taken, at least one, so the loop ends and the pieces
    // joined together give the text back exactly.
    for (std::size_t at = 0; at < text.size(); at += characters.back().bytes.size())
        characters.push_back(characterAt(text, at));
    return characters;
}

// A paragraph separator alone does not count, so a quotation of several plain lines stays as it
// was. A lone closing isolate does count.
bool turnsTheWordsAround(const std::vector<Character>& quoted)
{
    return std::any_of(quoted.begin(), quoted.end(), [](const Character& c) {
        return directionOf(c.point) != Direction::Other && directionOf(c.point) != Direction::Paragraph;
    });
}

// Any value other than firstStrongIsolate writes the closing character.
void append(std::string& text, char32_t isolate, int times = 1)
{
    // Both isolates are three bytes in UTF-8: E2 81 A8 and E2 81 A9.
    for (int i = 0; i < times; ++i)
        text += { '\xE2', '\x81', static_cast<char>(isolate == firstStrongIsolate ? 0xA8 : 0xA9) };
}

// An isolate ends with its paragraph, so each paragraph of the quoted text gets its own. The
// quoted text's own isolates are closed within ours, and a closing one that it did not open,
// which would close ours, is left out.
std::string isolated(const std::vector<Character>& quoted)
{
    std::string result;
    append(result, firstStrongIsolate);
    int open = 0; // isolates the quoted text opened
    for (const Character& c : quoted) {
        switch (directionOf(c.point)) {
        case Direction::Paragraph:
            // The isolates must close before the separator, since it ends the paragraph they
            // belong to. With two still open in the quoted text, three closing characters go out:
            // two for those and one for ours.
            append(result, popDirectionalIsolate, open + 1);
            result += c.bytes;
            append(result, firstStrongIsolate);
            // The quoted text's isolates were just closed, so a closing character of its own in
            // the next paragraph has nothing to match and is dropped.
            open = 0;
            continue;
        case Direction::Isolate:
            ++open;
            break;
        case Direction::PopIsolate:
            // At 0 only our own isolate is open. After one opening character, the first closing
            // one takes the count from 1 to 0 and is copied; a second is skipped.
            if (open == 0)
                continue;
            --open;
            break;
        default:
            break;
        }
        result += c.bytes;
    }
    append(result, popDirectionalIsolate, open + 1);
    return result;
}

} // namespace

std::string withQuoteIsolated(std::string_view text)
{
    const std::size_t opening = text.find('"');
    const std::size_t closing = text.rfind('"');
    // With a single quote character both searches find the same position, so there is nothing
    // between quotes to isolate.
    if (opening == std::string_view::npos || closing <= opening)
        return std::string(text);
    // Takes only what lies between the quotes. For an empty pair the list is empty, and the text
    // is returned unchanged below.
    const std::vector<Character> quoted = charactersOf(text.substr(opening + 1, closing - opening - 1));
    if (!turnsTheWordsAround(quoted))
        return std::string(text);
    // Both quote characters stay outside the isolate, so they take their direction from the
    // message around them.
    return std::string(text.substr(0, opening + 1)) + isolated(quoted) + std::string(text.substr(closing));
}

} // namespace platform
