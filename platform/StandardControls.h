// SPDX-License-Identifier: MIT

#pragma once

#include "platform/Control.h"

#include <string>

namespace platform {

// The standard controls of a form, as the original platform has them. Texts are UTF-8.

// A push button. Space, Return and keypad Enter click the focused one, as the mouse does.
class Button : public Control {
public:
    Button(Form& form, const ControlDescription& description);

    std::string text() const;
    // A click as the user's: its OnClick handler runs.
    void click();
    // The toolkit's word that it was clicked: runs the OnClick handler.
    void clicked() const;
};

// A single-line edit box. It takes the height of its font (a stored layout holds the size at
// the design font) and keeps its undo history to the last edit.
class Edit : public Control {
public:
    Edit(Form& form, const ControlDescription& description);

    std::string text() const;
    void setText(const std::string& text);
};

// A label, sized to its caption; the control it names (its buddy) takes its caption as the
// name a screen reader says.
class Label : public Control {
public:
    Label(Form& form, const ControlDescription& description);

    std::string text() const;
    void setBuddy(Control& buddy);
};

} // namespace platform
