// SPDX-License-Identifier: MIT

#include "platform/linux/ThreadProbe.h"

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <pthread.h>
#include <vector>

namespace platform {

namespace {

// The probe's threads wait until all of them are started, so that they count against the
// process limit at once: a thread that has ended no longer does.
struct Gate {
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
};

void* waitAtGate(void* argument)
{
    auto& gate = *static_cast<Gate*>(argument);
    std::unique_lock lock(gate.mutex);
    gate.opened.wait(lock, [&] { return gate.open; });
    return nullptr;
}

} // namespace

std::string threadStartFailure(int count)
{
    Gate gate;
    std::vector<pthread_t> started;
    int failure = 0;
    // pthread and not std::thread: a thread that cannot start is an error code here, not an
    // exception, which only the program's one boundary catches.
    while (static_cast<int>(started.size()) < count) {
        pthread_t thread {};
        failure = ::pthread_create(&thread, nullptr, waitAtGate, &gate);
        if (failure != 0)
            break;
        started.push_back(thread);
    }
    {
        const std::lock_guard lock(gate.mutex);
        gate.open = true;
    }
    gate.opened.notify_all();
    for (const pthread_t thread : started)
        ::pthread_join(thread, nullptr);
    return failure == 0 ? std::string() : std::string(std::strerror(failure));
}

} // namespace platform
