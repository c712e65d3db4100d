// SPDX-License-Identifier: MIT

// destroy_window WINDOW: destroys a window of another program on the X server that DISPLAY
// names, as a broken or hostile X client would (XDestroyWindow). The window id is decimal or
// 0x hexadecimal.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: destroy_window WINDOW\n");
        return 2;
    }
    const auto window = static_cast<xcb_window_t>(std::stoul(argv[1], nullptr, 0));
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "destroy_window: cannot open the display\n");
        return 1;
    }
    xcb_generic_error_t* error
        = xcb_request_check(connection, xcb_destroy_window_checked(connection, window));
    const bool failed = error != nullptr;
    if (failed)
        std::fprintf(stderr, "destroy_window: X error %d for window 0x%x\n", error->error_code, window);
    std::free(error);
    xcb_disconnect(connection);
    return failed ? 1 : 0;
}
