// SPDX-License-Identifier: MIT

// The main window on Qt's widgets: what only Qt shows of it.

#include "tests/app/unit1/WindowFixture.h"

#include "platform/qt/QtNative.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>

namespace {

using QtWindow = WindowTest;

// Labels take the size of their captions and edit boxes the height of their font, whatever
// the stored layout says.
TEST_F(QtWindow, LabelsAndEditBoxesFitTheirFont)
{
    for (const platform::Label* label : { m_form->Label1, m_form->Label2 }) {
        const auto& widget = static_cast<const QLabel&>(platform::widgetOf(*label));
        EXPECT_EQ(widget.size(), widget.sizeHint()) << label->name();
    }
    for (const platform::Edit* edit : { m_form->Edit1, m_form->Edit2 }) {
        const auto& widget = static_cast<const QLineEdit&>(platform::widgetOf(*edit));
        EXPECT_EQ(widget.height(), widget.sizeHint().height()) << edit->name();
    }
}

// The layout is read by our own reader: neither Qt UI Tools nor a Qt Designer plugin (QtQuick's
// maps QtQuick and QtQml) is loaded for it.
TEST_F(QtWindow, TheLayoutLoadsNoQtUiToolsNorDesignerPlugin)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    EXPECT_FALSE(mapped.contains("libQt6UiTools"));
    EXPECT_FALSE(mapped.contains("/plugins/designer/"));
}

} // namespace
