#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include "support/SyntheticProject.h"
#include "support/TempDirectory.h"

extern char** environ;

namespace pellorin {
namespace {

// The real program stopped as soon as it has made its output directory: it says on standard
// error that what it was writing is incomplete, and ends by the signal.
TEST(Interrupt, SaysTheOutputIsIncomplete) {
    testing::TempDirectory dir;
    const std::string project = testing::WriteSyntheticProject(dir.Path(), {40, 10, 2000});
    for (const int signal : {SIGINT, SIGTERM}) {
        for (const char* mode : {"", "--site"}) {
            const std::string out = dir.Path() + "/out" + mode + std::to_string(signal);
            std::vector<std::string> words{PELLORIN_CLI, "--jobs=1", project, out};
            if (*mode != '\0') words.insert(words.begin() + 1, mode);
            std::vector<char*> argv;
            for (std::string& word : words) argv.push_back(word.data());
            argv.push_back(nullptr);
            int said[2];
            ASSERT_EQ(pipe(said), 0);
            posix_spawn_file_actions_t actions;
            posix_spawn_file_actions_init(&actions);
            posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
            posix_spawn_file_actions_adddup2(&actions, said[1], STDERR_FILENO);
            posix_spawn_file_actions_addclose(&actions, said[0]);
            pid_t child = -1;
            ASSERT_EQ(posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ), 0);
            posix_spawn_file_actions_destroy(&actions);
            close(said[1]);
            std::string text;
            char bytes[4096];
            bool signalled = false;
            for (ssize_t got; (got = read(said[0], bytes, sizeof bytes)) > 0;) {
                text.append(bytes, static_cast<std::size_t>(got));
                if (!signalled && text.find("created output directory") != std::string::npos) {
                    kill(child, signal);
                    signalled = true;
                }
            }
            close(said[0]);
            int status = 0;
            waitpid(child, &status, 0);
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << mode << " " << status << " " << text;
            // A site is written beside the directory and takes its place only when complete.
            const std::string told = *mode != '\0' ? "the new site was not written, and " + out + " is as it was"
                                                     : "the pages in " + out + " are incomplete";
            EXPECT_NE(text.find("\npellorin: interrupted: " + told + "\n"), std::string::npos) << mode << ": " << text;
        }
    }
}

}  // namespace
}  // namespace pellorin
