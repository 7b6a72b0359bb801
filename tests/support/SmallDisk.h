#pragma once

#include <string>

namespace pellorin::testing {

// A tiny file system of its own (a tmpfs of `bytes`), mounted on a fresh directory for the
// test's life, so that a full disk can be met for real. Only root can mount; elsewhere
// Available() is false and Why() says so.
class SmallDisk {
public:
    explicit SmallDisk(long bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Available() const { return mounted_; }
    const std::string& Why() const { return why_; }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
    std::string why_;
    bool mounted_ = false;
};

}  // namespace pellorin::testing
