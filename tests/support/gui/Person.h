// SPDX-License-Identifier: MIT

#pragma once

#include "picture/Bitmap.h"
#include "platform/Form.h"
#include "platform/StandardControls.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

// A person at the keyboard and the mouse, and the event loop between their actions: what the
// window tests do to a form, on whatever toolkit it runs.
namespace person {

enum class Key { Tab, Backtab, Return, KeypadEnter, Space, Escape };

// Key by key into the box, which gets the focus first; letters beyond ASCII as a keyboard
// layout would send them.
void type(platform::Edit& edit, std::string_view utf8);
// Empties the box, as select all and Delete would.
void clear(platform::Edit& edit);
// A left click in the middle of the control.
void click(platform::Control& control);
void press(platform::Control& control, Key key);

// Runs the event loop until the condition holds; false if it did not in time.
bool waitFor(const std::function<bool()>& condition, int milliseconds = 5000);
void wait(int milliseconds);
void processEvents();
// Runs the action from the event loop after that many milliseconds.
void later(int milliseconds, std::function<void()> action);

// Shows the form and waits until it has the keyboard.
bool showActive(platform::Form& form);
// What the control shows on the screen, pixel for pixel, 0x00BBGGRR as the picture's own.
picture::Bitmap shown(const platform::Control& control);
// What the form's client area shows, as the screen has it.
picture::Bitmap screenOf(const platform::Form& form);
// The colour of the window's background, where no control paints.
picture::Color windowBackground(const platform::Form& form);
bool hasScrollBars(const platform::Form& form);

// What the toolkit repaints of a control from now on, in the control's coordinates.
class RepaintWatch {
public:
    explicit RepaintWatch(const platform::Control& control);
    ~RepaintWatch();
    RepaintWatch(const RepaintWatch&) = delete;
    RepaintWatch& operator=(const RepaintWatch&) = delete;

    bool any() const;
    bool repainted(int x, int y) const;
    // Whether every pixel repainted lies in one of the boxes.
    bool onlyWithin(const std::vector<picture::Rect>& boxes) const;

    struct Native;

private:
    std::unique_ptr<Native> m_native;
};

} // namespace person
