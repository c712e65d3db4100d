// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// What the error report's box showed. Texts are UTF-8.
struct SeenErrorBox {
    enum class Button { None, Ok, Cancel, Other };
    std::string title;
    std::string text;
    bool errorIcon = false;
    std::vector<Button> buttons;
    Button defaultButton = Button::None;
    Button focusedButton = Button::None; // what Enter presses
};

// Answers the next error box as a person would, once it is open and `answerWhen` holds.
class ErrorBoxAnswerer {
public:
    enum class Reply { Ok, Cancel, Escape, CloseButton };

    explicit ErrorBoxAnswerer(
        Reply reply, std::function<bool()> answerWhen = [] { return true; });
    ~ErrorBoxAnswerer();
    ErrorBoxAnswerer(const ErrorBoxAnswerer&) = delete;
    ErrorBoxAnswerer& operator=(const ErrorBoxAnswerer&) = delete;

    // Runs the event loop until the box has been answered; false if none came in time.
    bool waitUntilAnswered(int milliseconds = 5000);
    const std::optional<SeenErrorBox>& seen() const { return m_seen; }

    // Whether an error box is open and has the keyboard, as a person would see it before
    // pressing a key in it.
    static bool boxHasTheKeyboard();

    // The toolkit's part: looks at the open box, if there is one, and answers it; called
    // from the event loop, a modal box's too.
    struct Watch;
    void poll();

private:
    Reply m_reply;
    std::function<bool()> m_answerWhen;
    std::optional<SeenErrorBox> m_seen;
    bool m_answered = false;
    std::unique_ptr<Watch> m_watch;
};
