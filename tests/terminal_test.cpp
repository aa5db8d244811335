// Runs stack_demo on a pseudo-terminal and checks what a user at a console would see.
#include "transcript.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#if __has_include(<pty.h>)
#include <pty.h>  // forkpty on Linux
#else
#include <util.h>  // forkpty on macOS and the BSDs
#endif

#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>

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

    // What appears on screen within `waitMs` of silence, or until `until` has appeared.
    std::string read(int waitMs, const std::string& until = {})
    {
        std::string screen;
        pollfd ready{master, POLLIN, 0};
        while ((until.empty() || screen.find(until) == std::string::npos) &&
               poll(&ready, 1, waitMs) > 0) {
            std::array<char, 256> chunk{};
            const ssize_t count = ::read(master, chunk.data(), chunk.size());
            if (count <= 0) {
                break;
            }
            screen.append(chunk.data(), static_cast<std::size_t>(count));
        }
        return screen;
    }

    void type(const std::string& keys) const
    {
        ASSERT_EQ(write(master, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
    }

    // The exit status, or -1 if the program was killed by a signal or is still running after
    // `waitMs` (the destructor then stops it, so a program that waits for more input fails the
    // test instead of hanging it).
    int exitStatus(int waitMs)
    {
        constexpr int stepMs = 10;
        int status = 0;
        for (int waited = 0; waitpid(child, &status, WNOHANG) != child; waited += stepMs) {
            if (waited >= waitMs) {
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(stepMs));
        }
        child = -1;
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

TEST(DemoTerminal, PromptsWaitsAndEndsOnALineOfItsOwn)
{
    for (const std::string answer : {"7", "no"}) {
        SCOPED_TRACE(answer);
        Terminal terminal;
        ASSERT_TRUE(terminal.started());
        EXPECT_EQ(terminal.read(5000, prompt), screenBeforeAnswer());
        EXPECT_EQ(terminal.read(300), "") << "wrote more before the answer was typed";
        terminal.type("\r");
        EXPECT_EQ(terminal.read(300, "\r\n"), "\r\n") << "took an empty line for the answer";
        terminal.type(answer + "\r");
        EXPECT_EQ(terminal.exitStatus(5000), 0);
        // Reaped: all it wrote is waiting to be read, up to the last line and nothing after it.
        const std::string end = terminal.read(5000, "Deleted\r\n");
        EXPECT_EQ(end + terminal.read(100), answer + "\r\nDeleted\r\n");
    }
}

}  // namespace
