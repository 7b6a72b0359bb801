#include "cli/InterruptNotice.h"

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>

namespace pellorin {

namespace {

// Made before any signal can come: a handler may only write what is ready.
char notice[4096];
std::size_t noticeLength = 0;

extern "C" void Interrupted(int signal) {
    const ssize_t written = write(STDERR_FILENO, notice, noticeLength);
    static_cast<void>(written);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

void SayOnInterrupt(const std::string& what) {
    const std::string text = "\npellorin: interrupted: " + what + "\n";
    noticeLength = std::min(text.size(), sizeof notice);
    std::memcpy(notice, text.data(), noticeLength);
    struct sigaction action {};
    action.sa_handler = Interrupted;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

}  // namespace pellorin
