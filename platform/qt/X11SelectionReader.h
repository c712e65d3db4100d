// SPDX-License-Identifier: MIT

#pragma once

#include "platform/qt/SelectionText.h"

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <map>
#include <memory>
#include <xcb/xcb.h>

namespace platform {

// Reads the text of CLIPBOARD or PRIMARY from its owner on Qt's own connection, which is the
// one to the display Qt chose (its -display option included). Qt's clipboard waits for the
// owner's answer, up to seconds for each of several requests; this reader sends the request
// and takes the answer from the event loop when it comes, so a hung owner stops nothing.
// Each reading has a window of its own, to which the owner's answer is addressed.
class X11SelectionReader : public QObject, public QAbstractNativeEventFilter {
public:
    // The reader of Qt's X connection, the application's child; null when the GUI is not on an
    // X server.
    static X11SelectionReader* ofTheDisplay();

    std::unique_ptr<PendingText> read(QClipboard::Mode mode, TextReceived received);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    struct Atoms {
        xcb_atom_t clipboard;
        xcb_atom_t property; // where the owner puts the text
        xcb_atom_t incr;
        xcb_atom_t utf8String;
        xcb_atom_t textPlainUtf8;
    };
    struct Reading;
    using Readings = std::map<xcb_window_t, std::unique_ptr<Reading>>;

    X11SelectionReader(xcb_connection_t* connection, xcb_window_t root);

    void ask(Reading& reading);
    void selectionNotified(xcb_window_t window, xcb_atom_t property);
    void propertyChanged(xcb_window_t window, xcb_atom_t property, std::uint8_t state);
    void finish(xcb_window_t window, const std::optional<QByteArray>& data);
    void cancel(xcb_window_t window, std::uint64_t serial);
    // Forgets the reading and its window; the reading, for what is left to do with it.
    std::unique_ptr<Reading> release(Readings::iterator reading);

    xcb_connection_t* m_connection;
    xcb_window_t m_root;
    Atoms m_atoms {};
    Readings m_readings;
    std::uint64_t m_serial = 0;
};

} // namespace platform
