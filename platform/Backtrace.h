// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <string>
#include <vector>

namespace platform {

// The call stack at the moment of capture, symbolized only when it is written out.
class Backtrace {
public:
    // Leaves out capture() itself and the given number of its callers.
    static Backtrace capture(int callersLeftOut = 0);
    std::vector<std::string> lines() const;

private:
    std::array<void*, 64> m_frames {};
    int m_depth = 0;
    int m_first = 0;
};

} // namespace platform
