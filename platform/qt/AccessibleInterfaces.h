// SPDX-License-Identifier: MIT

#pragma once

namespace platform {

// Gives Qt's accessibility our own interfaces for the widgets whose kind its generic ones
// miss: a form's window is a frame, the picture an image, the error box's
// text a label. Once, after the GUI has started.
void installAccessibleInterfaces();

} // namespace platform
