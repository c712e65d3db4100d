// SPDX-License-Identifier: MIT

// A program that crashes after a line of output, as a faulty test would.
#include <cstdio>

int main()
{
    std::puts("about to crash");
    std::fflush(stdout);
    volatile int* nowhere = nullptr;
    *nowhere = 1; // NOLINT(clang-analyzer-core.NullDereference): the crash is the point
    return 0;
}
