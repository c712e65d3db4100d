// SPDX-License-Identifier: MIT

#include "platform/qt/SelectionText.h"

#include "platform/qt/X11SelectionReader.h"

#include <QGuiApplication>
#include <QObject>
#include <QTimer>
#include <utility>

namespace platform {

namespace {

// Qt's clipboard read from the event loop, as the X reader tells its answer; the reading is
// given up with the object that would tell it.
class PendingQtText : public PendingText {
public:
    PendingQtText(QClipboard::Mode mode, TextReceived received)
    {
        QTimer::singleShot(0, &m_context,
            [mode, received = std::move(received)] { received(QGuiApplication::clipboard()->text(mode)); });
    }

private:
    QObject m_context;
};

} // namespace

std::unique_ptr<PendingText> readText(QClipboard::Mode mode, TextReceived received)
{
    if (X11SelectionReader* reader = X11SelectionReader::ofTheDisplay())
        return reader->read(mode, std::move(received));
    return std::make_unique<PendingQtText>(mode, std::move(received));
}

} // namespace platform
