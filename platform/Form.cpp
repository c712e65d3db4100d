// SPDX-License-Identifier: MIT

#include "platform/Form.h"

namespace platform {

Form::Form(QWidget* parent)
    : QWidget(parent)
{
}

} // namespace platform
