// SPDX-License-Identifier: MIT

#pragma once

#include "platform/FormDescription.h"

#include <string_view>

namespace platform {

// Reads a stored layout, a Qt Designer file, into the description of its form, and checks it:
// the root must be of the form's class; every control of a class a form can hold, every
// property one its class has, with a value of the right kind; every tab stop a control.
// A fault throws Exception("The stored layout of <form class> is faulty: ..."), naming every
// fault found, or for text that is not well-formed XML the line where reading stopped.
FormDescription readLayout(std::string_view layout, std::string_view formClass);

} // namespace platform
