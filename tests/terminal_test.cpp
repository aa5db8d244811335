// Runs stack_demo on a pseudo-terminal and checks what a user at a console would see.
#include "transcript.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>
#if __has_include(<pty.h>)
#include <pty.h>  // forkpty on Linux
#else
#include <util.h>  // forkpty on macOS, NetBSD and OpenBSD
#endif

#include <array>
#include <csignal>
#include <cstdlib>
#include <string>
#include <utility>

namespace {

constexpr const char* prompt = "Enter a number to Exit : ";

// The program as seen through the terminal's master side. The test keeps the other side open
// too, until the program has been reaped: on macOS, what the program wrote but the test has not
// read yet is thrown away when the last descriptor of that side closes.
class Terminal {
public:
    Terminal() : child(forkpty(&master, nullptr, nullptr, nullptr))
    {
        if (child == 0) {
            execl(demoPath, demoPath, static_cast<char*>(nullptr));
            _exit(127);
        }
        if (child > 0) {
            // The program's standard streams are this side, open until it ends.
            slave = open(ptsname(master), O_RDWR | O_NOCTTY);
        }
    }
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;
    Terminal(Terminal&&) = delete;
    Terminal& operator=(Terminal&&) = delete;
    ~Terminal()
    {
        if (child > 0) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
        }
        close(slave);  // -1 if it could not be opened, which close turns away harmlessly
        close(master);
    }

    [[nodiscard]] bool started() const { return child > 0 && slave >= 0; }

    // What appears on screen, until `length` characters have come or none has for 5 s.
    std::string read(std::size_t length)
    {
        std::string screen;
        pollfd ready{master, POLLIN, 0};
        while (screen.size() < length && poll(&ready, 1, 5000) > 0) {
            std::array<char, 256> chunk{};
            const ssize_t count = ::read(master, chunk.data(), chunk.size());
            if (count <= 0) {
                break;
            }
            screen.append(chunk.data(), static_cast<std::size_t>(count));
        }
        return screen;
    }

    // How many typed characters the program has left unread.
    [[nodiscard]] int unread() const
    {
        int count = -1;
        ioctl(slave, FIONREAD, &count);
        return count;
    }

    void type(const std::string& keys) const
    {
        ASSERT_EQ(write(master, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
    }

    // The exit status, or -1 if the program was killed by a signal. A program that never ends
    // is stopped by the test's time limit.
    int exitStatus()
    {
        int status = 0;
        waitpid(std::exchange(child, -1), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    int master = -1;
    int slave = -1;
    pid_t child;
};

// The transcript up to and including the prompt, as the terminal shows it: each line end
// becomes a carriage return and a line feed.
std::string screenBeforeAnswer()
{
    std::string screen;
    for (const char c : expectedTranscript()) {
        screen += c == '\n' ? "\r\n" : std::string(1, c);
    }
    return screen.substr(0, screen.find(prompt)) + prompt;
}

// The empty line, the blanks and the answer are typed at once. A terminal hands a program at
// most one line a read, so a program that took the empty line or the blanks for the answer
// leaves the rest unread, however fast or slow the machine is.
TEST(DemoTerminal, WaitsPastEmptyAndBlankLinesAndEndsOnALineOfItsOwn)
{
    for (const std::string answer : {"7", "no"}) {
        SCOPED_TRACE(answer);
        Terminal terminal;
        ASSERT_TRUE(terminal.started());
        EXPECT_EQ(terminal.read(screenBeforeAnswer().size()), screenBeforeAnswer());
        terminal.type("\r   \r" + answer + "\r");
        // Each typed line is echoed, and "Deleted" follows on a line of its own.
        const std::string end = "\r\n   \r\n" + answer + "\r\nDeleted\r\n";
        EXPECT_EQ(terminal.read(end.size()), end);
        EXPECT_EQ(terminal.unread(), 0) << "ended before the answer was read";
        EXPECT_EQ(terminal.exitStatus(), 0);
    }
}

}  // namespace
