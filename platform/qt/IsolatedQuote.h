// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace platform {

// The error box's text as it is shown: the quoted text of its message, from the first double
// quote to the last, is set apart as a first-strong isolate (U+2068 ... U+2069) where it holds a
// right-to-left letter or a direction control, so that neither turns the words around it.
// Anywhere else the text stays as it is, character for character.
QString withQuoteIsolated(const QString& text);

} // namespace platform
