// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace platform {

// Qt's accessibility bridge talks to the session bus on the GUI thread, while the window is
// built, and waits 25 seconds for each of its calls: a bus that takes connections and never
// answers would keep the window away for minutes. Before the GUI starts, the bus that
// DBUS_SESSION_BUS_ADDRESS names, or else the user's bus in XDG_RUNTIME_DIR where the D-Bus
// library looks next, is asked to speak; if it does not answer within `wait`, it is taken away
// from Qt and the library, which then start at once without it, and without accessibility.
// The reason is returned, for the debug log; nothing when the bus may stay.
// Where there is no bus at all, the library would launch one for the program (dbus-launch),
// which would outlive it and leave files behind: that is taken away too, without a word.
std::string keepQtFromWaitingOnTheSessionBus(std::chrono::milliseconds wait);

// Whether the server at the D-Bus address answers the start of an authentication within the
// wait: the first of its entries (separated by ';') that takes the connection decides, as for
// the D-Bus library. Entries of a kind that cannot be asked so (autolaunch:, unixexec:...)
// count as answering.
bool answersWithin(std::string_view address, std::chrono::milliseconds wait);

} // namespace platform
