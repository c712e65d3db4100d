// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

namespace platform {

// The error box's text as it is shown: the quoted text of its message, from the first double
// quote to the last, is set apart as a first-strong isolate (U+2068 ... U+2069) where it holds a
// right-to-left letter or a direction control, so that neither turns the words around it.
// Anywhere else the text stays as it is, byte for byte. UTF-8.
std::string withQuoteIsolated(std::string_view text);

} // namespace platform
