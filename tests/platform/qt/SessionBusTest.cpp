// SPDX-License-Identifier: MIT

#include "platform/qt/SessionBus.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// A bus on a Unix socket: a silent one takes connections (into its backlog) and never
// answers; an answering one replies to whatever comes as a bus replies to "AUTH".
class Bus {
public:
    enum Kind { Silent, Answering };

    // The socket is bound and listening before the constructor returns, so a test may connect at
    // once. The thread starts last, when the members it uses are set.
    Bus(Kind kind, const std::string& name, bool abstract = false)
        : m_listener(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        // An abstract address begins with a NUL byte, so the name goes in from the second byte on;
        // the zeroed structure supplies that NUL and the one that ends an ordinary path.
        std::memcpy(address.sun_path + (abstract ? 1 : 0), name.data(), name.size());
        // With the whole structure's size given, an abstract name includes its trailing zero
        // bytes, so whoever connects must give the same length.
        EXPECT_EQ(::bind(m_listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(::listen(m_listener, 16), 0);
        if (kind == Answering)
            m_answering = std::thread([this] { answer(); });
    }
    // The flag is seen within one poll of 20 ms. The thread is joined before the listener closes,
    // so it never polls a closed descriptor. Closing leaves the socket's file in its folder.
    ~Bus()
    {
        m_stop = true;
        if (m_answering.joinable())
            m_answering.join();
        ::close(m_listener);
    }
    Bus(const Bus&) = delete;
    Bus& operator=(const Bus&) = delete;

private:
    // Serves one connection at a time: one read, one reply, then the close. The short poll lets
    // the loop notice m_stop while nobody connects.
    void answer()
    {
        while (!m_stop) {
            pollfd waiting { m_listener, POLLIN, 0 };
            if (::poll(&waiting, 1, 20) != 1)
                continue;
            const int connection = ::accept(m_listener, nullptr, nullptr);
            char question[64];
            // A client that closes without sending gives 0 here and gets no reply.
            if (::read(connection, question, sizeof question) > 0) {
                static constexpr char reply[] = "REJECTED EXTERNAL\r\n";
                EXPECT_GT(::write(connection, reply, sizeof reply - 1), 0);
            }
            ::close(connection);
        }
    }

    int m_listener;
    std::atomic<bool> m_stop = false;
    std::thread m_answering;
};

// The environment belongs to the whole process, so each test starts without a named bus, and the
// runtime folder is put back after it.
class SessionBus : public testing::Test {
protected:
    void SetUp() override
    {
        if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"))
            m_runtime = runtime;
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
    void TearDown() override
    {
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
        if (m_runtime)
            ::setenv("XDG_RUNTIME_DIR", m_runtime->c_str(), 1);
        else
            ::unsetenv("XDG_RUNTIME_DIR");
    }

    std::string path(const char* name) const { return (m_folder.path() / name).string(); }

    support::TemporaryFolder m_folder { "session-bus" };
    // Empty when the variable was not set, so that TearDown unsets it instead of setting it to an
    // empty text.
    std::optional<std::string> m_runtime;
};

// The first entry that takes the connection decides; one that cannot be asked so counts as
// answering, and so does an address where nothing takes the connection: the D-Bus library
// gives up on it at once.
TEST_F(SessionBus, TheFirstBusThatTakesTheConnectionMustAnswerInTime)
{
    const Bus silent(Bus::Silent, path("silent"));
    const Bus answering(Bus::Answering, path("answering"));
    const Bus silentWithBlank(Bus::Silent, path("silent bus"));
    // Abstract names are not kept apart by the test's folder; the process id keeps simultaneous
    // runs from colliding.
    const std::string abstractName = "autobus-test-silent-" + std::to_string(::getpid());
    const Bus silentAbstract(Bus::Silent, abstractName, true);
    // For "missing;silent" the first entry takes no connection, so the second is asked and its
    // silence gives false. For "answering;silent" the first decides, giving true. The entry with a
    // guid needs its path found behind another key and %20 read as a blank.
    const struct {
        std::string address;
        bool answers;
    } addresses[] = {
        { "unix:path=" + path("silent"), false },
        { "unix:path=" + path("answering"), true },
        { "unix:path=" + path("missing") + ";unix:path=" + path("silent"), false },
        { "unix:path=" + path("answering") + ";unix:path=" + path("silent"), true },
        { "unix:path=" + path("missing"), true },
        { "unix:guid=0123,path=" + path("silent%20bus"), false },
        { "unix:abstract=" + abstractName, false },
        { "autolaunch:", true },
        { "tcp:host=localhost,port=1;unix:path=" + path("silent"), true },
    };
    for (const auto& [address, answers] : addresses) {
        SCOPED_TRACE(address);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(platform::answersWithin(address, 200ms), answers);
        // The wait itself is 200 ms; the rest is slack for a busy machine.
        EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    }
}

TEST_F(SessionBus, ASilentBusIsTakenAwayAndAnAnsweringOneStays)
{
    const Bus answering(Bus::Answering, path("answering"));
    const std::string answeringAddress = "unix:path=" + path("answering");
    ::setenv("DBUS_SESSION_BUS_ADDRESS", answeringAddress.c_str(), 1);
    // An empty text means there is nothing to report.
    EXPECT_EQ(platform::keepQtFromWaitingOnTheSessionBus(200ms), "");
    EXPECT_EQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), answeringAddress);

    const Bus silent(Bus::Silent, path("silent"));
    const std::string silentAddress = "unix:path=" + path("silent");
    ::setenv("DBUS_SESSION_BUS_ADDRESS", silentAddress.c_str(), 1);
    EXPECT_EQ(platform::keepQtFromWaitingOnTheSessionBus(200ms),
        "The session bus \"" + silentAddress
            + "\" does not answer within 200 ms: the program goes on without "
              "accessibility");
    // The variable is overwritten, not unset: without it the D-Bus library would look for the
    // user's bus by itself.
    EXPECT_STREQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), "disabled:");
}

// Where none is named, the D-Bus library takes the user's bus in XDG_RUNTIME_DIR, or would
// launch one: the user's bus is asked as a named one, and without it there is no bus at all.
TEST_F(SessionBus, WithoutANamedBusTheUsersBusIsAskedOrThereIsNone)
{
    // The blank in the name makes the address built from this folder need escaping, seen below as
    // %20.
    const std::filesystem::path runtime = m_folder.path() / "run time";
    std::filesystem::create_directory(runtime);
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    // The folder holds no bus yet: that is no fault to report, but the address is still disabled.
    EXPECT_EQ(platform::keepQtFromWaitingOnTheSessionBus(200ms), "");
    EXPECT_STREQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), "disabled:");

    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    {
        const Bus answering(Bus::Answering, (runtime / "bus").string());
        EXPECT_EQ(platform::keepQtFromWaitingOnTheSessionBus(200ms), "");
        // A user's bus that answers is left for the library to find: the variable stays unset.
        EXPECT_EQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), nullptr);
    }
    // The closed bus left its socket file behind, and binding to an existing path fails.
    std::filesystem::remove(runtime / "bus");
    const Bus silent(Bus::Silent, (runtime / "bus").string());
    EXPECT_EQ(platform::keepQtFromWaitingOnTheSessionBus(200ms),
        "The session bus \"unix:path=" + m_folder.path().string()
            + "/run%20time/bus\" does not answer within 200 ms: the program goes on without accessibility");
    EXPECT_STREQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), "disabled:");

    // An empty address is the D-Bus library's to refuse.
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "", 1);
    // The silent bus still lies in the runtime folder, so an empty address treated like an unset
    // one would bring the message here.
    EXPECT_EQ(platform::keepQtFromWaitingOnTheSessionBus(200ms), "");
    EXPECT_STREQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), "");
}

} // namespace
