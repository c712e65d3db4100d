// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstdlib>
#include <string_view>
#include <xcb/xcb.h>

namespace platform {

// Qt's own connection to the X server, which is the one to the display Qt chose (its -display
// option included); null when the GUI is not on X11.
xcb_connection_t* qtX11Connection();

// The atoms of the names, all asked for before any answer is awaited: one round trip to the
// server. XCB_ATOM_NONE for a name it gave no atom for.
template<std::size_t N>
std::array<xcb_atom_t, N> internAtoms(
    xcb_connection_t* connection, const std::array<std::string_view, N>& names)
{
    std::array<xcb_intern_atom_cookie_t, N> cookies {};
    for (std::size_t i = 0; i < N; ++i)
        cookies[i] = xcb_intern_atom(connection, 0, static_cast<uint16_t>(names[i].size()), names[i].data());
    std::array<xcb_atom_t, N> found {};
    for (std::size_t i = 0; i < N; ++i) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookies[i], nullptr);
        found[i] = reply ? reply->atom : xcb_atom_t { XCB_ATOM_NONE };
        std::free(reply);
    }
    return found;
}

} // namespace platform
