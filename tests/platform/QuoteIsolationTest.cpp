// SPDX-License-Identifier: MIT

#include "platform/QuoteIsolation.h"

#include <gtest/gtest.h>

#include <string>

using platform::withQuoteIsolated;

namespace {

const std::string fsi = "\u2068";
const std::string pdi = "\u2069";
const std::string rlo = "\u202E";
const std::string rli = "\u2067";
const std::string hebrew = "\u05E9\u05DC\u05D5\u05DD";
const std::string arabic = "\u0633\u0644\u0627\u0645";
const std::string tail = "\" is an invalid integer.\n\nPress OK";

struct Case {
    const char* name;
    std::string text;
    std::string shown;
};

void PrintTo(const Case& row, std::ostream* out)
{
    *out << row.name;
}

class QuoteIsolation : public testing::TestWithParam<Case> { };

TEST_P(QuoteIsolation, SetsApartWhatWouldTurnTheWordsAroundAndKeepsTheRest)
{
    EXPECT_EQ(withQuoteIsolated(GetParam().text), GetParam().shown);
}

// Left to right as it stands: a quote without right-to-left letters or direction controls, a
// text without a quote or with one quote alone, letters outside the quote.
INSTANTIATE_TEST_SUITE_P(StaysAsItIs, QuoteIsolation,
    testing::Values(Case { "latin", "\"abc12\u00E9" + tail, "\"abc12\u00E9" + tail },
        Case { "empty", "\"" + tail, "\"" + tail }, Case { "noQuote", hebrew + " 12", hebrew + " 12" },
        Case { "oneQuote", "\"" + rlo + "12", "\"" + rlo + "12" },
        Case { "outsideTheQuote", rlo + "\"12\" " + hebrew, rlo + "\"12\" " + hebrew },
        Case { "aLineBreakAlone", "\"1\n2" + tail, "\"1\n2" + tail }),
    [](const auto& info) { return std::string(info.param.name); });

// From the first double quote to the last, each paragraph in an isolate of its own; the
// quote's own isolates closed within it, a closing one it did not open left out.
INSTANTIATE_TEST_SUITE_P(IsSetApart, QuoteIsolation,
    testing::Values(Case { "override", "\"" + rlo + "abc12" + tail, "\"" + fsi + rlo + "abc12" + pdi + tail },
        Case { "hebrew", "\"" + hebrew + tail, "\"" + fsi + hebrew + pdi + tail },
        Case { "arabicAndDigits", "\"" + arabic + " 12" + tail, "\"" + fsi + arabic + " 12" + pdi + tail },
        Case {
            "innerQuote", "\"" + hebrew + "\"" + rlo + tail, "\"" + fsi + hebrew + "\"" + rlo + pdi + tail },
        Case { "strayPop", "\"" + pdi + rlo + "3" + tail, "\"" + fsi + rlo + "3" + pdi + tail },
        Case { "unclosedIsolate", "\"" + rli + hebrew + tail, "\"" + fsi + rli + hebrew + pdi + pdi + tail },
        Case { "paragraphs", "\"" + rlo + "1\n" + rlo + "2" + tail,
            "\"" + fsi + rlo + "1" + pdi + "\n" + fsi + rlo + "2" + pdi + tail },
        Case { "paragraphSeparator", "\"" + rli + "1\u2029" + hebrew + tail,
            "\"" + fsi + rli + "1" + pdi + pdi + "\u2029" + fsi + hebrew + pdi + tail },
        // A byte that begins no character passes through as it is.
        Case { "strayByte", "\"\xFF" + hebrew + tail, "\"" + fsi + "\xFF" + hebrew + pdi + tail },
        Case { "cutCharacter", "\"" + hebrew + "\xD7" + tail, "\"" + fsi + hebrew + "\xD7" + pdi + tail }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
