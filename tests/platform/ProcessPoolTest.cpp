// Children forked once that answer requests side by side: every answer comes back to its request
// whatever child made it, a child that fails loses only its own request and is asked no more,
// and none outlives the pool.
#include <gtest/gtest.h>

#include <cerrno>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/ProcessPool.h"

namespace pellorin {
namespace {

// "pid:request", or the request's own wish: "big" gives 3 MB, "exit" ends the child, "throw" throws.
std::string Answer(std::string_view request) {
    if (request == "exit") _exit(3);
    if (request == "throw") throw std::bad_alloc();
    if (request == "big") return std::string(3'000'000, 'b');
    return std::to_string(getpid()) + ":" + std::string(request);
}

std::string PidOf(const std::string& answer) { return answer.substr(0, answer.find(':')); }

TEST(ProcessPool, EachRequestIsAnsweredByAChildSideBySide) {
    ProcessPool pool(3, Answer);
    ASSERT_EQ(pool.Size(), 3u);
    std::vector<std::string> requests{"big", ""};
    for (int n = 0; n < 20; ++n) requests.push_back("r" + std::to_string(n) + std::string(n, 'x'));
    for (int round = 0; round < 2; ++round) {  // the same children, asked again
        const std::vector<std::optional<std::string>> answers = pool.Answers(requests);
        ASSERT_EQ(answers.size(), requests.size());
        EXPECT_EQ(answers[0], std::optional<std::string>(std::string(3'000'000, 'b')));
        std::set<std::string> pids;
        for (std::size_t n = 1; n < requests.size(); ++n) {
            ASSERT_TRUE(answers[n]) << n;
            EXPECT_EQ(answers[n]->substr(PidOf(*answers[n]).size()), ":" + requests[n]);
            EXPECT_NE(PidOf(*answers[n]), std::to_string(getpid()));
            pids.insert(PidOf(*answers[n]));
        }
        EXPECT_GE(pids.size(), 2u) << "side by side";
    }
}

TEST(ProcessPool, AChildThatFailsLosesOnlyItsOwnRequestAndIsAskedNoMore) {
    ProcessPool pool(2, Answer);
    const std::vector<std::optional<std::string>> answers = pool.Answers({"exit", "a", "b", "c", "d"});
    EXPECT_FALSE(answers[0]);
    std::set<std::string> pids;
    for (std::size_t n = 1; n < answers.size(); ++n) {
        ASSERT_TRUE(answers[n]) << n;
        pids.insert(PidOf(*answers[n]));
    }
    EXPECT_EQ(pids.size(), 1u) << "the one that is left";
    const std::vector<std::optional<std::string>> thrown = pool.Answers({"throw", "e"});
    EXPECT_FALSE(thrown[0]);
    EXPECT_FALSE(thrown[1]) << "no child left to ask";
}

TEST(ProcessPool, NoChildrenNoAnswers) {
    ProcessPool pool(0, Answer);
    EXPECT_EQ(pool.Size(), 0u);
    const std::vector<std::optional<std::string>> answers = pool.Answers({"a", "b"});
    EXPECT_FALSE(answers[0] || answers[1]);
}

TEST(ProcessPool, NoChildOutlivesThePool) {
    {
        ProcessPool pool(3, Answer);
        pool.Answers({"a", "b"});
    }
    errno = 0;
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

}  // namespace
}  // namespace pellorin
