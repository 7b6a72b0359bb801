#pragma once

#include <functional>
#include <utility>

#include "platform/FileSystem.h"

namespace pellorin {

// An output guard that gives its directory back when it goes.
class ScopedOutputGuard : public OutputGuard {
public:
    explicit ScopedOutputGuard(std::function<void()> release) : release_(std::move(release)) {}
    ~ScopedOutputGuard() override { release_(); }
    ScopedOutputGuard(const ScopedOutputGuard&) = delete;
    ScopedOutputGuard& operator=(const ScopedOutputGuard&) = delete;

private:
    std::function<void()> release_;
};

}  // namespace pellorin
