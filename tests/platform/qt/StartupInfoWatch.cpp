// SPDX-License-Identifier: MIT

// startup_info_watch: prints "watching" once it listens on the X server that DISPLAY names,
// then every launch feedback message (_NET_STARTUP_INFO) any client sends to the root window,
// one a line, until the server goes away. A message comes in pieces of 20 bytes, from the same
// window, the first of type _NET_STARTUP_INFO_BEGIN, up to a NUL byte.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace {

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t { XCB_ATOM_NONE };
}

} // namespace

int main()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "startup_info_watch: cannot open the display\n");
        return 1;
    }
    const xcb_atom_t begin = atom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = atom(connection, "_NET_STARTUP_INFO");
    // The messages go to the root window for the clients that listen to its property changes.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    std::free(xcb_request_check(
        connection, xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask)));
    std::printf("watching\n");
    std::fflush(stdout);
    std::map<xcb_window_t, std::string> pending;
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
        if ((event->response_type & 0x7F) == XCB_CLIENT_MESSAGE && message->format == 8
            && (message->type == begin || (message->type == more && pending.count(message->window)))) {
            std::string& text = pending[message->window];
            if (message->type == begin)
                text.clear();
            const char* data = reinterpret_cast<const char*>(message->data.data8);
            const std::size_t length = strnlen(data, sizeof message->data.data8);
            text.append(data, length);
            if (length < sizeof message->data.data8) {
                std::printf("%s\n", text.c_str());
                std::fflush(stdout);
                pending.erase(message->window);
            }
        }
        std::free(event);
    }
    xcb_disconnect(connection);
    return 0;
}
