#include "Floor.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <thread>

namespace pellorin::bench {

namespace fs = std::filesystem;

namespace {

std::string Read(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw std::runtime_error("cannot read " + path);
    std::string bytes;
    char buffer[65536];
    for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) bytes.append(buffer, static_cast<std::size_t>(got));
    close(fd);
    return bytes;
}

void Write(const std::string& path, const std::string& bytes) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw std::runtime_error("cannot write " + path);
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t put = write(fd, bytes.data() + done, bytes.size() - done);
        if (put <= 0) break;
        done += static_cast<std::size_t>(put);
    }
    close(fd);
}

// Runs body(n) for every n below `count` on `workers` threads.
template <class Body>
void Share(std::size_t count, int workers, const Body& body) {
    std::atomic<std::size_t> next{0};
    const auto serve = [&] {
        for (std::size_t n; (n = next++) < count;) body(n);
    };
    std::vector<std::thread> threads;
    for (int w = 1; w < workers; ++w) threads.emplace_back(serve);
    serve();
    for (std::thread& thread : threads) thread.join();
}

}  // namespace

std::vector<WrittenFile> FilesBeneath(const std::string& directory) {
    std::vector<WrittenFile> files;
    for (const auto& entry : fs::recursive_directory_iterator(directory)) {
        if (!entry.is_regular_file()) continue;
        files.push_back({fs::relative(entry.path(), directory).string(), static_cast<std::size_t>(entry.file_size())});
    }
    std::sort(files.begin(), files.end(), [](const WrittenFile& a, const WrittenFile& b) { return a.path < b.path; });
    return files;
}

void WriteFloor(const std::string& projectDirectory, const std::vector<WrittenFile>& files,
                const std::string& outDirectory, int workers) {
    std::vector<std::string> inputs;
    for (const auto& entry : fs::recursive_directory_iterator(projectDirectory)) {
        if (entry.is_regular_file()) inputs.push_back(entry.path().string());
    }
    std::vector<std::string> read(inputs.size());
    Share(inputs.size(), workers, [&](std::size_t n) { read[n] = Read(inputs[n]); });
    std::string source;
    for (const std::string& bytes : read) source += bytes;
    if (source.empty()) source.push_back(' ');

    std::set<std::string> directories;
    for (const WrittenFile& file : files) {
        for (fs::path parent = fs::path(file.path).parent_path(); !parent.empty(); parent = parent.parent_path()) {
            directories.insert(parent.string());
        }
    }
    for (const std::string& directory : directories) fs::create_directories(outDirectory + "/" + directory);
    Share(files.size(), workers, [&](std::size_t n) {
        std::string bytes;
        bytes.reserve(files[n].size);
        while (bytes.size() < files[n].size) bytes.append(source, 0, std::min(source.size(), files[n].size - bytes.size()));
        Write(outDirectory + "/" + files[n].path, bytes);
    });
}

}  // namespace pellorin::bench
