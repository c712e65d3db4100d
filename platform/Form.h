// SPDX-License-Identifier: MIT

#pragma once

#include "platform/Exception.h"

#include <QWidget>

namespace platform {

// A window whose controls come from its stored layout (see StoredLayout.h). The application
// creates it, loads the layout into it and then calls layoutLoaded(), where a form picks up
// its controls by name.
class Form : public QWidget {
    Q_OBJECT

public:
    explicit Form(QWidget* parent = nullptr);

    virtual void layoutLoaded() { }

protected:
    template<class Control> Control* control(const char* name) const
    {
        auto* found = findChild<Control*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
        if (!found)
            throw Exception(std::string("The stored layout of ") + metaObject()->className() + " has no "
                + name + " of the expected kind");
        return found;
    }
};

} // namespace platform
