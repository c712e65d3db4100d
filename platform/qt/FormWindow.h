// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

namespace platform {

// A form's top-level window. A type of its own, so that accessibility tells it from the other
// top-level widgets: to a screen reader it is a frame, with the form's caption as its name.
class FormWindow : public QWidget {
public:
    using QWidget::QWidget;
};

} // namespace platform
