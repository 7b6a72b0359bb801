#include "cli/TerminalDisplay.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "support/SyntheticProject.h"
#include "support/TempDirectory.h"

extern char** environ;

namespace pellorin {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

std::string Drain(std::FILE* file) {
    std::string text;
    std::rewind(file);
    for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
    return text;
}

// The states a terminal's line went through: the text between carriage returns and line
// feeds, with the erasing sequence taken out.
std::vector<std::string> LineStates(std::string text) {
    for (std::size_t at; (at = text.find("\033[K")) != std::string::npos;) text.erase(at, 3);
    std::vector<std::string> states;
    std::string state;
    for (const char c : text) {
        if (c == '\r' || c == '\n') {
            if (!state.empty()) states.push_back(state);
            state.clear();
        } else {
            state += c;
        }
    }
    if (!state.empty()) states.push_back(state);
    return states;
}

std::size_t Characters(const std::string& text) {
    std::size_t count = 0;
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

TEST(ProgressLine, FitsItsColumns) {
    const struct {
        const char* name;
        std::string status;
        int columns;
        std::string line;
    } cases[] = {
        {"room to spare", "Phase 2...", 80, "Phase 2...  42%"},
        {"exactly full", "abcdefghij", 16, "abcdefghij  42%"},
        {"cut", "abcdefghijk", 16, "abcdefg...  42%"},
        {"cut between characters", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 10, "\xC3\xA9...  42%"},
        {"only the percentage", "abc", 6, "  42%"},
        {"not even that", "abc", 3, "2%"},
    };
    for (const auto& c : cases) {
        const std::string line = ProgressLine(c.status, 42, c.columns);
        EXPECT_EQ(line, c.line) << c.name;
        EXPECT_LT(Characters(line), static_cast<std::size_t>(c.columns)) << c.name;
    }
}

class TerminalLine : public ::testing::Test {
protected:
    TerminalDisplay Display() {
        return TerminalDisplay(out, err, {true, false, 80, [this] { return now; }});
    }
    ~TerminalLine() override {
        std::fclose(out);
        std::fclose(err);
    }

    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    Clock::time_point now{};
};

TEST_F(TerminalLine, RedrawsAtMostTenTimesASecondAndEndsAtOneHundred) {
    {
        TerminalDisplay display = Display();
        display.SetText(Control::txtMessage, "Reading");
        for (int value = 1; value <= 99; ++value) {
            display.SetProgress(value);
            now += 5ms;  // 200 updates a second
        }
        display.MessageBox("Done", "Completed", kInformation);
    }
    const std::vector<std::string> states = LineStates(Drain(err));
    // Half a second of updates: the first draw, one every 100 ms, and the last at 100%.
    ASSERT_EQ(states.size(), 6u) << Drain(err);
    EXPECT_EQ(states.front(), "Reading   0%");
    EXPECT_EQ(states.back(), "Reading 100%");
    EXPECT_EQ(Drain(out), "Done\n");
}

TEST_F(TerminalLine, MessagesSayWhoSpeaksAndCapacityMessagesWaitForTheSummary) {
    {
        TerminalDisplay display = Display();
        display.MessageBox("You've reached the max. no of forms (200)", "Max. Forms", kStop);
        display.MessageBox("Another conversion is writing into /out", "Output Directory", kExclamation);
    }
    EXPECT_EQ(Drain(err), "pellorin: Another conversion is writing into /out\n");
    EXPECT_EQ(Drain(out), "");
}

// The real program on an 80-column pseudo-terminal: every state of its line fits, and the last
// says 100%.
TEST(ProgressOnATerminal, FitsEightyColumnsAndEndsAtOneHundred) {
    testing::TempDirectory dir;
    const std::string project = testing::WriteSyntheticProject(dir.Path(), {12, 3, 300});
    int terminal = -1;
    int side = -1;
    winsize size{};
    size.ws_col = 80;
    size.ws_row = 24;
    ASSERT_EQ(openpty(&terminal, &side, nullptr, nullptr, &size), 0);
    for (const char* mode : {"", "--site"}) {
        std::vector<std::string> words{PELLORIN_CLI, "--jobs=1", project, dir.Path() + "/out" + mode};
        if (*mode != '\0') words.insert(words.begin() + 1, mode);
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, side, STDERR_FILENO);
        pid_t child = -1;
        ASSERT_EQ(posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        std::string shown;
        int status = -1;
        for (bool running = true; running;) {
            running = waitpid(child, &status, WNOHANG) == 0;
            pollfd ready{terminal, POLLIN, 0};
            while (poll(&ready, 1, running ? 50 : 0) > 0) {
                char bytes[4096];
                const ssize_t got = read(terminal, bytes, sizeof bytes);
                if (got <= 0) break;
                shown.append(bytes, static_cast<std::size_t>(got));
            }
        }
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << mode << shown;
        const std::vector<std::string> states = LineStates(shown);
        ASSERT_FALSE(states.empty()) << mode;
        for (const std::string& state : states) EXPECT_LT(Characters(state), 80u) << mode << ": " << state;
        EXPECT_EQ(states.back().substr(states.back().size() - 5), " 100%") << mode << ": " << states.back();
    }
    close(side);
    close(terminal);
}

}  // namespace
}  // namespace pellorin
