// SPDX-License-Identifier: MIT

#pragma once

#include <QClipboard>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace platform {

// A reading of the clipboard's or the selection's text that is under way; destroying it
// gives the reading up, and its answer is then never told.
class PendingText {
public:
    PendingText() = default;
    PendingText(const PendingText&) = delete;
    PendingText& operator=(const PendingText&) = delete;
    virtual ~PendingText() = default;
};

// The text, or nothing: on an X server, no owner, no text in a form we read, or no answer in
// time. Qt's clipboard gives empty text for no text.
using TextReceived = std::function<void(const std::optional<QString>&)>;

// Asks for the text of the clipboard or of the selection (the X PRIMARY) and returns at once;
// `received` is called once, later, from the event loop. On an X server the owner, another
// program, is asked without waiting for it, and one that gives no answer within two seconds
// is given up; elsewhere Qt's clipboard is read.
std::unique_ptr<PendingText> readText(QClipboard::Mode mode, TextReceived received);

} // namespace platform
