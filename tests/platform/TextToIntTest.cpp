// SPDX-License-Identifier: MIT

#include "platform/TextToInt.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

using platform::EConvertError;
using platform::textToInt;

namespace {

// Checks the conversion of text to a 32-bit integer against two tables, one of texts with their
// values and one of texts that must throw EConvertError. Each table feeds its own parameterized
// suite, and a row's name becomes both the test's name and its label in failure output. For a
// rejected text the expected message is built from the text itself, so those rows hold no message.
// The tests at the end compare a few messages written out in full, independently of that
// construction.
struct Accepted {
    const char* name;
    std::string text;
    // Signed, though prefixed texts may fill all 32 bits: "$FFFFFFFF" gives -1, while the same
    // number in decimal, "4294967295", is rejected.
    std::int32_t value;
};

struct Rejected {
    const char* name;
    // A std::string carries its length, so the rows with a NUL inside reach the conversion whole
    // instead of ending at the NUL.
    std::string text;
};

// Names the row in failure output; the text itself may be long or unprintable.
void PrintTo(const Accepted& row, std::ostream* out)
{
    *out << row.name;
}
void PrintTo(const Rejected& row, std::ostream* out)
{
    *out << row.name;
}

// Builds texts of an exact byte length around the limit: blanks(254) + "7" has 255 bytes and is
// accepted, blanks(255) + "7" has 256 and is not.
std::string blanks(std::size_t count)
{
    return std::string(count, ' ');
}

class TextToIntAccepts : public testing::TestWithParam<Accepted> { };
// A suite takes one parameter type, so accepted and rejected rows need a class each.
class TextToIntRejects : public testing::TestWithParam<Rejected> { };

TEST_P(TextToIntAccepts, ReturnsTheValue)
{
    EXPECT_EQ(textToInt(GetParam().text), GetParam().value);
}

TEST_P(TextToIntRejects, ThrowsQuotingTheWholeText)
{
    const std::string& text = GetParam().text;
    try {
        // The value is kept only so that a wrongly accepted text shows in the failure what it was
        // read as.
        const std::int32_t value = textToInt(text);
        ADD_FAILURE() << "accepted as " << value;
    } catch (const EConvertError& error) {
        // The whole text is expected in the message, even for the row of 100000 digits and for
        // those with a NUL.
        EXPECT_EQ(error.message(), "\"" + text + "\" is an invalid integer");
    }
}

// GoogleTest needs names of letters, digits and underscores, unique within a suite, so a new row
// must keep to that. The auto parameter makes this a template, which the suites call through a
// lambda.
std::string paramName(const auto& info)
{
    return info.param.name;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Texts, TextToIntAccepts, testing::Values(
    Accepted { "Plain", "7", 7 },
    Accepted { "Plus", "+7", 7 },
    Accepted { "AfterBlank", " 7", 7 },
    Accepted { "AfterTab", "\t7", 7 },
    Accepted { "AfterMixedBlanks", " \t \t7", 7 },
    Accepted { "Minus", "-7", -7 },
    Accepted { "Zero", "0", 0 },
    Accepted { "MinusZero", "-0", 0 },
    Accepted { "Dollar", "$1F", 31 },
    Accepted { "ZeroX", "0x1F", 31 },
    Accepted { "ZeroBigX", "0X1f", 31 },
    Accepted { "X", "x1f", 31 },
    Accepted { "BigX", "X1F", 31 },
    Accepted { "AllHexLetters", "$aBcDeF", 0xABCDEF },
    Accepted { "AllDecimalDigits", "1234567890", 1234567890 },
    Accepted { "Ampersand", "&17", 15 },
    Accepted { "Percent", "%101", 5 },
    Accepted { "LeadingZeros", "007", 7 },
    Accepted { "TwentyDigitsMostlyZeros", "00000000000000000007", 7 },
    Accepted { "TwentyHexDigitsMostlyZeros", "$0000000000000000001F", 31 },
    Accepted { "LargestDecimal", "2147483647", INT_MAX },
    Accepted { "SmallestDecimal", "-2147483648", INT_MIN },
    Accepted { "SmallestDecimalLeadingZeros", "-0002147483648", INT_MIN },
    Accepted { "AllOnesHex", "$FFFFFFFF", -1 },
    Accepted { "AllOnesOctal", "&37777777777", -1 },
    Accepted { "AllOnesBinary", "%11111111111111111111111111111111", -1 },
    Accepted { "TopBitHex", "$80000000", INT_MIN },
    Accepted { "LargestPositiveHex", "0x7FFFFFFF", INT_MAX },
    // A minus sign negates the 32-bit pattern, wrapping around.
    Accepted { "MinusHex", "-$1F", -31 },
    Accepted { "MinusAllOnesHex", "-$FFFFFFFF", 1 },
    Accepted { "MinusTopBitHex", "-$80000000", INT_MIN },
    Accepted { "PlusAllOnesHex", "+0xFFFFFFFF", -1 },
    Accepted { "MinusOctal", "-&17", -15 },
    Accepted { "Bytes255", blanks(254) + "7", 7 },
    Accepted { "Bytes255OfDigits", std::string(254, '0') + "7", 7 }
), [](const auto& info) { return paramName(info); });

// Several rows would pass if the conversion cut or wrapped its input: "4294967298" is 2^32 + 2 and
// would become 2, and "7\0" would read as 7 if it ended at the NUL. The NUL rows pass their length
// explicitly, and "\0" "7" is split because "\07" would be a single octal escape. Of the multibyte
// rows, 253 + 1 + 2 bytes make 256, over the limit, while 252 + 1 + 2 make 255, so there the last
// character itself must be refused.
INSTANTIATE_TEST_SUITE_P(Texts, TextToIntRejects, testing::Values(
    Rejected { "Empty", "" },
    Rejected { "BlanksOnly", "   " },
    Rejected { "TabsAndBlanksOnly", "\t \t" },
    Rejected { "PlusAlone", "+" },
    Rejected { "MinusAlone", "-" },
    Rejected { "MinusAfterBlank", " -" },
    Rejected { "DollarAlone", "$" },
    Rejected { "ZeroXAlone", "0x" },
    Rejected { "ZeroBigXAlone", "0X" },
    Rejected { "XAlone", "x" },
    Rejected { "BigXAlone", "X" },
    Rejected { "AmpersandAlone", "&" },
    Rejected { "PercentAlone", "%" },
    Rejected { "SignAndPrefixAlone", "-$" },
    Rejected { "BlankAfterDigits", "7 " },
    Rejected { "TabAfterDigits", "7\t" },
    Rejected { "BlankAfterHexDigits", "0x1F " },
    Rejected { "Point", "1.5" },
    Rejected { "Comma", "1,000" },
    Rejected { "Exponent", "1e3" },
    Rejected { "Letters", "abc" },
    Rejected { "TwoMinus", "--7" },
    Rejected { "PlusMinus", "+-7" },
    Rejected { "MinusPlus", "-+7" },
    Rejected { "BlankAfterSign", "- 7" },
    Rejected { "TabAfterSign", "+\t7" },
    Rejected { "BlankAfterPrefix", "$ 1" },
    Rejected { "SignAfterPrefix", "$-1" },
    Rejected { "TwoPrefixes", "$0x1" },
    Rejected { "ZeroXAfterZero", "00x1" },
    Rejected { "BinaryPrefixOfOtherLanguages", "0b101" },
    Rejected { "BadDecimalDigit", "12a" },
    Rejected { "BadDollarDigit", "$G" },
    Rejected { "BadZeroXDigit", "0x1g" },
    Rejected { "BadZeroBigXDigit", "0X1G" },
    Rejected { "BadXDigit", "xZ" },
    Rejected { "BadBigXDigit", "X1H" },
    Rejected { "BadOctalDigit", "&18" },
    Rejected { "BadBinaryDigit", "%102" },
    Rejected { "Newline", "\n7" },
    Rejected { "CarriageReturn", "\r7" },
    Rejected { "VerticalTab", "\v7" },
    Rejected { "FormFeed", "\f7" },
    Rejected { "NoBreakSpace", "\u00A07" },
    Rejected { "IdeographicSpace", "\u30007" },
    Rejected { "FullwidthMinus", "\uFF0D7" },
    Rejected { "ArabicIndicDigit", "\u0663" },
    Rejected { "ArabicIndicAfterAscii", "7\u0663" },
    Rejected { "FullwidthDigits", "\uFF13\uFF12" },
    Rejected { "DevanagariDigit", "\u096D" },
    Rejected { "SuperscriptTwo", "\u00B2" },
    Rejected { "NulAfterDigit", std::string("7\0", 2) },
    Rejected { "NulBeforeDigit", std::string("\0" "7", 2) },
    Rejected { "NulBetweenDigits", std::string("1\0" "2", 3) },
    // Out of range: decimals beyond 32 bits, patterns beyond 32 bits, and beyond 64 bits.
    Rejected { "OneAboveLargestDecimal", "2147483648" },
    Rejected { "OneBelowSmallestDecimal", "-2147483649" },
    Rejected { "AllOnesAsDecimal", "4294967295" },
    Rejected { "WrapsToTwo", "4294967298" },
    Rejected { "Above63Bits", "9223372036854775808" },
    Rejected { "TwentyDigits", "12345678901234567890" },
    Rejected { "TwentyNines", "99999999999999999999" },
    Rejected { "MinusTwentyDigits", "-12345678901234567890" },
    Rejected { "HexAbove32Bits", "$100000000" },
    Rejected { "MinusHexAbove32Bits", "-$100000000" },
    Rejected { "HexAllOnes64Bits", "$FFFFFFFFFFFFFFFF" },
    Rejected { "HexAbove64Bits", "0x10000000000000000" },
    Rejected { "OctalAbove32Bits", "&40000000000" },
    Rejected { "BinaryAbove32Bits", "%100000000000000000000000000000000" },
    // The length limit counts bytes of the whole text, before anything is skipped.
    Rejected { "Bytes256", blanks(255) + "7" },
    Rejected { "Bytes256OfDigits", std::string(255, '0') + "7" },
    Rejected { "Bytes256WithMultibyteAcrossTheLimit", blanks(253) + "7\u0663" },
    Rejected { "Bytes255EndingInMultibyte", blanks(252) + "7\u00E9" },
    Rejected { "VeryLong", std::string(100000, '1') }
), [](const auto& info) { return paramName(info); });
// clang-format on

// The message a rejected text raises, or "accepted" when none is raised.
std::string messageOf(std::string_view text)
{
    try {
        textToInt(text);
    } catch (const EConvertError& error) {
        // Callers may read the error either way, so both must give the same text.
        EXPECT_EQ(error.message(), error.what());
        return error.message();
    }
    // No expected message equals this word, so a text that is wrongly accepted fails the
    // comparison.
    return "accepted";
}

TEST(TextToIntMessage, QuotesTheTextAsItStands)
{
    EXPECT_EQ(messageOf(""), R"("" is an invalid integer)");
    // The leading blank would be skipped in converting, yet the message must still show it; the
    // trailing one is what makes the text invalid.
    EXPECT_EQ(messageOf(" 7 "), R"(" 7 " is an invalid integer)");
    EXPECT_EQ(messageOf("\t-0x"), "\"\t-0x\" is an invalid integer");
}

} // namespace
