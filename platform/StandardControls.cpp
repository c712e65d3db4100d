#include "platform/StandardControls.h"

#include "platform/EditHistory.h"

#include <QLabel>
#include <QLineEdit>

namespace platform {

namespace {

void fitToFont(QWidget& control)
{
    if (auto* label = qobject_cast<QLabel*>(&control))
        label->adjustSize();
    else if (auto* edit = qobject_cast<QLineEdit*>(&control))
        edit->resize(edit->width(), edit->sizeHint().height());
}

} // namespace

void setUpStandardControls(QWidget& form)
{
    for (QWidget* control : form.findChildren<QWidget*>()) {
        fitToFont(*control);
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            new EditHistory(*edit); // owned by the edit
    }
}

} // namespace platform
