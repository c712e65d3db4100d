// SPDX-License-Identifier: MIT

#include "platform/qt/X11SelectionReader.h"

#include "platform/qt/X11Connection.h"

#include <QGuiApplication>
#include <QPointer>
#include <array>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace platform {

namespace {

// An owner that is alive answers in milliseconds; one that has not answered in this time,
// or sent no piece of a long text in it, is taken to be hung.
constexpr int answerTimeMs = 2000;

// The forms of text asked for in turn, until the owner gives one; the last one is Latin-1.
enum class Target { Utf8String, TextPlainUtf8, String, Count };

struct Property {
    xcb_atom_t type = XCB_ATOM_NONE;
    QByteArray data;
};

// The whole value of the window's property, deleted once read; nothing when there is none.
// Waits for the X server only, never for another program.
std::optional<Property> takeProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property)
{
    Property taken;
    std::uint32_t offset = 0; // in 32-bit units, as the X protocol counts it
    for (;;) {
        // The server deletes the property with the read that leaves nothing after it.
        xcb_get_property_reply_t* reply = xcb_get_property_reply(connection,
            xcb_get_property(connection, 1, window, property, XCB_GET_PROPERTY_TYPE_ANY, offset, 1U << 20U),
            nullptr);
        if (!reply)
            return std::nullopt;
        const int length = xcb_get_property_value_length(reply);
        taken.type = reply->type;
        taken.data.append(static_cast<const char*>(xcb_get_property_value(reply)), length);
        const std::uint32_t after = reply->bytes_after;
        std::free(reply);
        if (taken.type == XCB_ATOM_NONE)
            return std::nullopt;
        if (after == 0)
            return taken;
        offset += static_cast<std::uint32_t>(length) / 4;
    }
}

} // namespace

struct X11SelectionReader::Reading {
    xcb_window_t window = XCB_WINDOW_NONE; // that the owner answers to
    std::uint64_t serial = 0; // told apart from a later reading given the same window id
    xcb_atom_t selection = XCB_ATOM_NONE;
    Target target = Target::Utf8String;
    bool incremental = false; // the owner sends the text in pieces (INCR)
    QByteArray data;
    QTimer deadline;
    TextReceived received;
};

namespace {

class PendingX11Text : public PendingText {
public:
    explicit PendingX11Text(std::function<void()> cancel)
        : m_cancel(std::move(cancel))
    {
    }
    ~PendingX11Text() override { m_cancel(); }

    PendingX11Text(const PendingX11Text&) = delete;
    PendingX11Text& operator=(const PendingX11Text&) = delete;

private:
    std::function<void()> m_cancel;
};

} // namespace

X11SelectionReader* X11SelectionReader::ofTheDisplay()
{
    static QPointer<X11SelectionReader> reader;
    if (reader)
        return reader;
    xcb_connection_t* connection = qtX11Connection();
    if (!connection)
        return nullptr;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    reader = new X11SelectionReader(connection, screen->root);
    qGuiApp->installNativeEventFilter(reader);
    return reader;
}

X11SelectionReader::X11SelectionReader(xcb_connection_t* connection, xcb_window_t root)
    : QObject(qGuiApp)
    , m_connection(connection)
    , m_root(root)
{
    const auto [clipboard, property, incr, utf8String, textPlainUtf8] = internAtoms<5>(connection,
        { "CLIPBOARD", "_AUTOBUS_PASTED_TEXT", "INCR", "UTF8_STRING", "text/plain;charset=utf-8" });
    m_atoms = { clipboard, property, incr, utf8String, textPlainUtf8 };
}

std::unique_ptr<PendingText> X11SelectionReader::read(QClipboard::Mode mode, TextReceived received)
{
    const xcb_window_t window = xcb_generate_id(m_connection);
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, window, m_root, 0, 0, 1, 1, 0,
        XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    auto reading = std::make_unique<Reading>();
    reading->window = window;
    reading->serial = ++m_serial;
    reading->selection = mode == QClipboard::Selection ? xcb_atom_t { XCB_ATOM_PRIMARY } : m_atoms.clipboard;
    reading->received = std::move(received);
    reading->deadline.setSingleShot(true);
    reading->deadline.setInterval(answerTimeMs);
    // Queued, so that the timer is not destroyed in its own signal.
    QObject::connect(
        &reading->deadline, &QTimer::timeout, &reading->deadline,
        [this, window] { finish(window, std::nullopt); }, Qt::QueuedConnection);
    Reading& asked = *reading;
    m_readings.emplace(window, std::move(reading));
    ask(asked);
    return std::make_unique<PendingX11Text>([reader = QPointer(this), window, serial = asked.serial] {
        if (reader)
            reader->cancel(window, serial);
    });
}

void X11SelectionReader::ask(Reading& reading)
{
    const std::array<xcb_atom_t, 3> targets { m_atoms.utf8String, m_atoms.textPlainUtf8, XCB_ATOM_STRING };
    // Without a time of our own the request is for the selection's present owner.
    xcb_convert_selection(m_connection, reading.window, reading.selection,
        targets.at(static_cast<std::size_t>(reading.target)), m_atoms.property, XCB_CURRENT_TIME);
    xcb_flush(m_connection);
    reading.deadline.start();
}

bool X11SelectionReader::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & ~0x80U) {
    case XCB_SELECTION_NOTIFY: {
        const auto* notify = reinterpret_cast<const xcb_selection_notify_event_t*>(event);
        if (!m_readings.contains(notify->requestor))
            return false;
        selectionNotified(notify->requestor, notify->property);
        return true;
    }
    case XCB_PROPERTY_NOTIFY: {
        const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (!m_readings.contains(notify->window))
            return false;
        propertyChanged(notify->window, notify->atom, notify->state);
        return true;
    }
    default:
        return false;
    }
}

// The owner has put the text into the property, or refused the form asked for (no property),
// or there is no owner at all, which the X server itself answers so.
void X11SelectionReader::selectionNotified(xcb_window_t window, xcb_atom_t property)
{
    Reading& reading = *m_readings.at(window);
    if (reading.incremental)
        return;
    if (property == XCB_ATOM_NONE) {
        reading.target = static_cast<Target>(static_cast<int>(reading.target) + 1);
        if (reading.target == Target::Count)
            finish(window, std::nullopt);
        else
            ask(reading);
        return;
    }
    const std::optional<Property> taken = takeProperty(m_connection, window, m_atoms.property);
    if (!taken) {
        finish(window, std::nullopt);
    } else if (taken->type == m_atoms.incr) {
        // Deleting the property asked for the first piece; each piece comes as a new value.
        reading.incremental = true;
        reading.deadline.start();
    } else {
        finish(window, taken->data);
    }
}

void X11SelectionReader::propertyChanged(xcb_window_t window, xcb_atom_t property, std::uint8_t state)
{
    Reading& reading = *m_readings.at(window);
    if (!reading.incremental || property != m_atoms.property || state != XCB_PROPERTY_NEW_VALUE)
        return;
    const std::optional<Property> piece = takeProperty(m_connection, window, m_atoms.property);
    if (!piece) {
        finish(window, std::nullopt);
    } else if (piece->data.isEmpty()) { // the last piece is an empty one
        finish(window, reading.data);
    } else {
        reading.data.append(piece->data);
        reading.deadline.start();
    }
}

void X11SelectionReader::finish(xcb_window_t window, const std::optional<QByteArray>& data)
{
    const auto found = m_readings.find(window);
    if (found == m_readings.end())
        return;
    const std::unique_ptr<Reading> reading = release(found);
    std::optional<QString> text;
    if (data) {
        QByteArray bytes = *data;
        // Some owners end the text with a NUL, which is not part of it.
        if (bytes.endsWith('\0'))
            bytes.chop(1);
        text = reading->target == Target::String ? QString::fromLatin1(bytes) : QString::fromUtf8(bytes);
    }
    reading->received(text);
}

void X11SelectionReader::cancel(xcb_window_t window, std::uint64_t serial)
{
    const auto found = m_readings.find(window);
    if (found != m_readings.end() && found->second->serial == serial)
        release(found);
}

std::unique_ptr<X11SelectionReader::Reading> X11SelectionReader::release(Readings::iterator reading)
{
    std::unique_ptr<Reading> released = std::move(reading->second);
    m_readings.erase(reading);
    xcb_destroy_window(m_connection, released->window);
    xcb_flush(m_connection);
    return released;
}

} // namespace platform
