#include "platform/ScratchFiles.h"

#include <cstring>

#include "platform/BufferedTextReader.h"
#include "platform/StringByteSource.h"
#include "platform/VbString.h"

namespace pellorin {

namespace {

std::unique_ptr<TextReader> ReaderOf(std::shared_ptr<const std::string> bytes, const std::string& path) {
    return std::make_unique<BufferedTextReader>(std::make_unique<StringByteSource>(std::move(bytes)), path);
}

// Gathers a held file in memory; when it outgrows the room left, it goes on to the disk with
// what it had gathered.
class HeldWriter : public TextWriter {
public:
    HeldWriter(ScratchFiles& files, std::string path) : files_(files), path_(std::move(path)) {}
    void Write(std::string_view piece) override {
        if (!disk_ && text_.size() + piece.size() > files_.Room()) {
            disk_ = files_.Disk().OpenWrite(path_);
            disk_->Write(text_);
            text_.clear();
            text_.shrink_to_fit();
        }
        if (disk_) {
            disk_->Write(piece);
        } else {
            text_.append(piece);
        }
    }
    void EndLine() override { Write("\r\n"); }
    void Close() override {
        if (disk_) {
            disk_->Close();
            files_.WentToDisk(path_);
        } else {
            files_.Keep(path_, std::make_shared<const std::string>(std::move(text_)));
        }
    }

private:
    ScratchFiles& files_;
    std::string path_;
    std::string text_;
    std::unique_ptr<TextWriter> disk_;
};

// The longest run of bytes between line endings, CR or LF, each looked for with memchr: a search
// for either of two bytes at once would cost a call a byte.
std::size_t LongestRun(std::string_view bytes, char ending) {
    std::size_t longest = 0;
    while (true) {
        const void* at = std::memchr(bytes.data(), ending, bytes.size());
        const std::size_t end = at != nullptr ? static_cast<std::size_t>(static_cast<const char*>(at) - bytes.data())
                                              : bytes.size();
        longest = std::max(longest, end);
        if (at == nullptr) return longest;
        bytes.remove_prefix(end + 1);
    }
}

std::size_t LongestLine(std::string_view bytes) {
    std::size_t longest = 0;
    while (!bytes.empty()) {
        const void* at = std::memchr(bytes.data(), '\n', bytes.size());
        const std::size_t end = at != nullptr ? static_cast<std::size_t>(static_cast<const char*>(at) - bytes.data())
                                              : bytes.size();
        longest = std::max(longest, LongestRun(bytes.substr(0, end), '\r'));
        bytes.remove_prefix(std::min(bytes.size(), end + 1));
    }
    return longest;
}

}  // namespace

void ScratchFiles::CacheSource(const std::string& path) { sources_.emplace(vb::LCase(path), nullptr); }

void ScratchFiles::KeepInMemory(const std::string& path) { held_.emplace(path, Held{}); }

void ScratchFiles::WriteToDisk(const std::string& path) {
    const auto found = held_.find(path);
    if (found == held_.end()) return;
    if (found->second.bytes) used_ -= found->second.bytes->size();
    held_.erase(found);
}

void ScratchFiles::Keep(const std::string& path, std::shared_ptr<const std::string> bytes) {
    Held& held = held_[path];
    if (held.bytes) used_ -= held.bytes->size();
    used_ += bytes->size();
    held = {std::move(bytes), false};
}

void ScratchFiles::WentToDisk(const std::string& path) {
    Held& held = held_[path];
    if (held.bytes) used_ -= held.bytes->size();
    held = {nullptr, true};
}

std::unique_ptr<TextReader> ScratchFiles::OpenRead(const std::string& path) {
    if (const auto held = held_.find(path); held != held_.end() && held->second.bytes) {
        return ReaderOf(held->second.bytes, path);
    }
    const auto source = sources_.find(vb::LCase(path));
    if (source == sources_.end()) return disk_.OpenRead(path);
    if (source->second) return ReaderOf(source->second, path);
    auto reader = disk_.OpenRead(path);
    if (reader->Length() < 0 || static_cast<std::size_t>(reader->Length()) > Room()) return reader;
    auto bytes = std::make_shared<const std::string>(disk_.ReadBytes(path, kAnySize));
    // A file with a very long line is read from the disk each time: its passes hold that line
    // once more, and the memory goes to them.
    if (LongestLine(*bytes) > kLongestHeldLine) {
        sources_.erase(source);
        return ReaderOf(bytes, path);
    }
    source->second = std::move(bytes);
    used_ += source->second->size();
    return ReaderOf(source->second, path);
}

std::unique_ptr<TextWriter> ScratchFiles::OpenWrite(const std::string& path) {
    if (held_.count(path) == 0) return disk_.OpenWrite(path);
    return std::make_unique<HeldWriter>(*this, path);
}

}  // namespace pellorin
