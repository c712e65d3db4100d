#include "platform/StandardControls.h"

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

// An edit box's undo history would grow with every edit for as long as the program runs; it
// is dropped each time an edit is finished (the box loses the focus or takes Enter).
void forgetFinishedEdits(QWidget& control)
{
    if (auto* edit = qobject_cast<QLineEdit*>(&control))
        QObject::connect(edit, &QLineEdit::editingFinished, edit, [edit] {
            if (edit->isUndoAvailable() || edit->isRedoAvailable())
                edit->setText(edit->text());
        });
}

} // namespace

void setUpStandardControls(QWidget& form)
{
    for (QWidget* control : form.findChildren<QWidget*>()) {
        fitToFont(*control);
        forgetFinishedEdits(*control);
    }
}

} // namespace platform
