// SPDX-License-Identifier: MIT

// silent_selection_owner: takes CLIPBOARD and PRIMARY on the X server that DISPLAY names and
// never answers a request for them, as a hung clipboard manager does. It prints "owner" once
// it holds both, then a line "SELECTION TARGET" for each request it leaves unanswered, and
// runs until it is ended.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// The 0 asks the server to create the atom if no client has used the name yet. Without a reply the
// result is XCB_ATOM_NONE.
xcb_atom_t atom(xcb_connection_t* connection, std::string_view name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.data()), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t { XCB_ATOM_NONE };
    std::free(reply);
    return found;
}

// The name in the reply has no terminating zero, so its length is passed along. An atom that
// cannot be named is shown as its number.
std::string atomName(xcb_connection_t* connection, xcb_atom_t atom)
{
    xcb_get_atom_name_reply_t* reply
        = xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, atom), nullptr);
    std::string name = reply ? std::string(xcb_get_atom_name_name(reply),
                           static_cast<std::size_t>(xcb_get_atom_name_name_length(reply)))
                             : std::to_string(atom);
    std::free(reply);
    return name;
}

// Setting an owner brings no reply of its own, so the server is asked afterwards who holds the
// selection.
bool owns(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t selection)
{
    xcb_get_selection_owner_reply_t* reply
        = xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr);
    const bool owned = reply && reply->owner == window;
    std::free(reply);
    return owned;
}

} // namespace

int main()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "silent_selection_owner: cannot open the display\n");
        return 1;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    // A selection needs a window as its owner. This one is input-only and never mapped, so nothing
    // shows on the screen.
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
        XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t selections[] = { atom(connection, "CLIPBOARD"), XCB_ATOM_PRIMARY };
    for (const xcb_atom_t selection : selections) {
        xcb_set_selection_owner(connection, window, selection, XCB_CURRENT_TIME);
        if (!owns(connection, window, selection)) {
            std::fprintf(
                stderr, "silent_selection_owner: cannot take %s\n", atomName(connection, selection).c_str());
            return 1;
        }
    }
    std::printf("owner\n");
    // Output to a pipe is buffered in blocks; without the flush a program waiting for this line
    // would not see it.
    std::fflush(stdout);
    // The wait returns null once the connection breaks, which ends the loop.
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        // The top bit marks events sent by another client with SendEvent and is masked off before
        // comparing. No SelectionNotify follows, so the requester is left waiting.
        if ((event->response_type & ~0x80U) == XCB_SELECTION_REQUEST) {
            const auto* request = reinterpret_cast<const xcb_selection_request_event_t*>(event);
            std::printf("%s %s\n", atomName(connection, request->selection).c_str(),
                atomName(connection, request->target).c_str());
            std::fflush(stdout);
        }
        // xcb hands over each event as allocated memory that the caller frees.
        std::free(event);
    }
    return 0;
}
