#include "platform/MemoryFileSystem.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "platform/BufferedTextReader.h"
#include "platform/PathText.h"
#include "platform/ScopedOutputGuard.h"
#include "platform/StagingFolder.h"
#include "platform/StringByteSource.h"
#include "platform/VbString.h"

namespace pellorin {

namespace {

bool IsDriveRoot(const std::string& key) { return key.size() == 2 && key[1] == ':'; }

bool IsAbsolute(const std::string& key) {
    return (!key.empty() && key[0] == '/') || (key.size() >= 2 && key[1] == ':');
}

class MemoryReader : public TextReader {
public:
    MemoryReader(MemoryFileSystem& fs, std::string key, std::string contents)
        : fs_(fs),
          key_(key),
          lines_(std::make_unique<StringByteSource>(std::make_shared<const std::string>(std::move(contents))), key) {}
    bool AtEnd() override { return lines_.AtEnd(); }
    std::string_view NextLine() override {
        fs_.Check(FileOperation::ReadLine, key_);
        return lines_.NextLine();
    }
    std::int64_t Length() const override { return lines_.Length(); }
    std::int64_t Position() const override { return lines_.Position(); }

private:
    MemoryFileSystem& fs_;
    std::string key_;
    BufferedTextReader lines_;
};

class MemoryWriter : public TextWriter {
public:
    MemoryWriter(MemoryFileSystem& fs, std::string key) : fs_(fs), key_(std::move(key)) {}
    void Write(std::string_view piece) override { text_.append(piece); }
    void EndLine() override {
        fs_.Check(FileOperation::WriteLine, key_);
        text_.append("\r\n");
    }
    void Close() override {
        fs_.Check(FileOperation::Close, key_);
        fs_.Store(key_, text_);
    }

private:
    MemoryFileSystem& fs_;
    std::string key_;
    std::string text_;
};

}  // namespace

MemoryFileSystem::MemoryFileSystem() = default;

std::string MemoryFileSystem::Key(const std::string& path) const {
    std::string key = ForwardSlashes(path);
    if (!IsAbsolute(key) && !current_.empty()) key = current_ + "/" + key;
    while (key.size() > 1 && key.back() == '/') key.pop_back();
    return key;
}

// Directories are found without regard to case, as on the disks whose naming ignores it.
bool MemoryFileSystem::IsDirectoryKey(const std::string& key) const {
    return key.empty() || IsDriveRoot(key) || directories_.count(vb::LCase(key)) > 0;
}

bool MemoryFileSystem::ParentExists(const std::string& key) const {
    return IsDirectoryKey(std::string(ParentOf(key)));
}

void MemoryFileSystem::AddDirectory(const std::string& path) {
    std::lock_guard lock(mutex_);
    AddDirectoryLocked(path);
}

void MemoryFileSystem::AddDirectoryLocked(const std::string& path) {
    std::string key = Key(path);
    while (!key.empty() && !IsDriveRoot(key)) {
        directories_.insert(vb::LCase(key));
        key = std::string(ParentOf(key));
    }
}

void MemoryFileSystem::AddFile(const std::string& path, const std::string& contents) {
    std::lock_guard lock(mutex_);
    const std::string key = Key(path);
    AddDirectoryLocked(std::string(ParentOf(key)));
    files_[key] = contents;
}

std::optional<std::string> MemoryFileSystem::Contents(const std::string& path) const {
    std::lock_guard lock(mutex_);
    const auto found = files_.find(Key(path));
    if (found == files_.end()) return std::nullopt;
    return found->second;
}

bool MemoryFileSystem::HasDirectory(const std::string& path) const {
    std::lock_guard lock(mutex_);
    return IsDirectoryKey(Key(path));
}

std::vector<std::string> MemoryFileSystem::FileNames() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> names;
    for (const auto& [key, contents] : files_) names.push_back(key);
    return names;
}

void MemoryFileSystem::Fail(FileOperation operation, const std::string& path, int nth, ErrorCode code) {
    std::lock_guard lock(mutex_);
    faults_.push_back({operation, Key(path), nth, code});
}

void MemoryFileSystem::Check(FileOperation operation, const std::string& path) {
    std::lock_guard lock(mutex_);
    CheckLocked(operation, path);
}

void MemoryFileSystem::Store(const std::string& key, const std::string& contents) {
    std::lock_guard lock(mutex_);
    files_[key] = contents;
}

std::string MemoryFileSystem::CurrentDirectory() {
    std::lock_guard lock(mutex_);
    return current_;
}

std::string MemoryFileSystem::ProgramDirectory() {
    std::lock_guard lock(mutex_);
    return programDirectory_;
}

void MemoryFileSystem::SetProgramDirectory(const std::string& path) {
    std::lock_guard lock(mutex_);
    programDirectory_ = path;
}

void MemoryFileSystem::SetReadOnly(const std::string& directory) {
    std::lock_guard lock(mutex_);
    readOnly_.insert(vb::LCase(Key(directory)));
}

bool MemoryFileSystem::CanWriteInto(const std::string& directory) {
    std::lock_guard lock(mutex_);
    const std::string key = Key(directory);
    return IsDirectoryKey(key) && readOnly_.count(vb::LCase(key)) == 0;
}

void MemoryFileSystem::CheckLocked(FileOperation operation, const std::string& path) {
    for (Fault& fault : faults_) {
        if (fault.operation != operation || !vb::EqualsIgnoringCase(fault.key, path)) continue;
        if (--fault.remaining == 0) throw RunTimeError(fault.code, path);
    }
}

std::string MemoryFileSystem::ReadBytes(const std::string& path, std::int64_t mostBytes) {
    std::lock_guard lock(mutex_);
    const std::string key = Key(path);
    CheckLocked(FileOperation::OpenRead, key);
    const std::string& bytes = Find(key)->second;
    if (static_cast<std::int64_t>(bytes.size()) > mostBytes) throw RunTimeError(ErrorCode::FileTooLarge, path);
    return bytes;
}

std::map<std::string, std::string>::const_iterator MemoryFileSystem::Find(const std::string& key) const {
    auto found = files_.find(key);
    if (found == files_.end()) {
        for (auto it = files_.begin(); it != files_.end(); ++it) {
            if (vb::EqualsIgnoringCase(it->first, key)) {
                found = it;
                break;
            }
        }
    }
    if (found == files_.end()) {
        if (IsDirectoryKey(key)) throw RunTimeError(ErrorCode::PathFileAccessError, key);
        throw RunTimeError(ParentExists(key) ? ErrorCode::FileNotFound : ErrorCode::PathNotFound, key);
    }
    return found;
}

std::unique_ptr<TextReader> MemoryFileSystem::OpenRead(const std::string& path) {
    std::lock_guard lock(mutex_);
    const std::string key = Key(path);
    CheckLocked(FileOperation::OpenRead, key);
    const auto found = Find(key);
    return std::make_unique<MemoryReader>(*this, found->first, found->second);
}

void MemoryFileSystem::CheckBeneathOutput(const std::string& key) const {
    if (output_.empty()) return;
    const std::string lower = vb::LCase(key);
    if (lower.size() <= output_.size() || lower.compare(0, output_.size(), output_) != 0 ||
        lower[output_.size()] != '/') {
        throw RunTimeError(ErrorCode::OutsideOutput, key);
    }
}

std::unique_ptr<OutputGuard> MemoryFileSystem::GuardOutput(const std::string& directory) {
    std::lock_guard lock(mutex_);
    const std::string key = vb::LCase(Key(directory));
    if (!guarded_.insert(key).second) throw RunTimeError(ErrorCode::DirectoryBusy, Key(directory));
    output_ = key;
    return std::make_unique<ScopedOutputGuard>([this, key] {
        std::lock_guard released(mutex_);
        guarded_.erase(key);
        if (output_ == key) output_.clear();
    });
}

namespace {

// A staging folder in memory: the directory's files and directories are replaced by its own at
// Commit, in one step under the file system's lock.
class MemoryStaging : public StagedOutput {
public:
    MemoryStaging(std::string staging, std::function<void(bool)> end) : staging_(std::move(staging)), end_(std::move(end)) {}
    ~MemoryStaging() override { end_(committed_); }
    const std::string& Directory() const override { return staging_; }
    void Commit(int) override { committed_ = true; }

private:
    std::string staging_;
    std::function<void(bool)> end_;
    bool committed_ = false;
};

bool Beneath(const std::string& lowerKey, const std::string& lowerDirectory) {
    return lowerKey.size() > lowerDirectory.size() && lowerKey.compare(0, lowerDirectory.size(), lowerDirectory) == 0 &&
           lowerKey[lowerDirectory.size()] == '/';
}

}  // namespace

void MemoryFileSystem::RemoveTreeLocked(const std::string& lowerDirectory) {
    std::erase_if(files_, [&](const auto& file) { return Beneath(vb::LCase(file.first), lowerDirectory); });
    std::erase_if(directories_, [&](const std::string& directory) {
        return directory == lowerDirectory || Beneath(directory, lowerDirectory);
    });
}

std::unique_ptr<StagedOutput> MemoryFileSystem::StageOutput(const std::string& directory) {
    std::lock_guard lock(mutex_);
    const std::string target = Key(directory);
    const std::string lowerTarget = vb::LCase(target);
    if (!guarded_.insert(lowerTarget).second) throw RunTimeError(ErrorCode::DirectoryBusy, target);
    const std::string parent(ParentOf(target));
    const std::string staging = parent + "/" + StagingName(target.substr(parent.size() + 1));
    const std::string lowerStaging = vb::LCase(staging);
    RemoveTreeLocked(lowerStaging);
    AddDirectoryLocked(staging);
    output_ = lowerStaging;
    return std::make_unique<MemoryStaging>(staging, [this, target, lowerTarget, staging, lowerStaging](bool committed) {
        std::lock_guard released(mutex_);
        if (committed) {
            RemoveTreeLocked(lowerTarget);
            std::map<std::string, std::string> moved;
            for (auto file = files_.begin(); file != files_.end();) {
                if (!Beneath(vb::LCase(file->first), lowerStaging)) {
                    ++file;
                    continue;
                }
                moved[target + file->first.substr(staging.size())] = std::move(file->second);
                file = files_.erase(file);
            }
            std::set<std::string> directories;
            for (const std::string& directory : directories_) {
                if (Beneath(directory, lowerStaging)) directories.insert(lowerTarget + directory.substr(lowerStaging.size()));
            }
            files_.merge(moved);
            directories_.merge(directories);
            AddDirectoryLocked(target);
        }
        RemoveTreeLocked(lowerStaging);
        guarded_.erase(lowerTarget);
        if (output_ == lowerStaging) output_.clear();
    });
}

bool MemoryFileSystem::IsEmptyDirectory(const std::string& path) {
    std::lock_guard lock(mutex_);
    const std::string lower = vb::LCase(Key(path));
    if (!IsDirectoryKey(Key(path))) return false;
    for (const auto& [key, contents] : files_) {
        if (Beneath(vb::LCase(key), lower)) return false;
    }
    return std::none_of(directories_.begin(), directories_.end(),
                        [&](const std::string& directory) { return Beneath(directory, lower); });
}

std::unique_ptr<TextWriter> MemoryFileSystem::OpenWrite(const std::string& path) {
    std::lock_guard lock(mutex_);
    const std::string key = Key(path);
    CheckLocked(FileOperation::OpenWrite, key);
    CheckBeneathOutput(key);
    if (!ParentExists(key)) throw RunTimeError(ErrorCode::PathNotFound, key);
    if (IsDirectoryKey(key)) throw RunTimeError(ErrorCode::PathFileAccessError, key);
    return std::make_unique<MemoryWriter>(*this, key);
}

std::string MemoryFileSystem::RealPath(const std::string& path) {
    std::lock_guard lock(mutex_);
    const std::string key = Key(path);
    try {
        return Find(key)->first;
    } catch (const RunTimeError&) {
        return key;
    }
}

bool MemoryFileSystem::Exists(const std::string& path) {
    std::lock_guard lock(mutex_);
    return files_.count(Key(path)) > 0;
}

void MemoryFileSystem::Delete(const std::string& path) {
    std::lock_guard lock(mutex_);
    const std::string key = Key(path);
    CheckLocked(FileOperation::Delete, key);
    CheckBeneathOutput(key);
    if (files_.erase(key) == 0) {
        throw RunTimeError(ParentExists(key) ? ErrorCode::FileNotFound : ErrorCode::PathNotFound, key);
    }
}

void MemoryFileSystem::MakeDirectory(const std::string& path) {
    std::lock_guard lock(mutex_);
    const std::string key = Key(path);
    CheckLocked(FileOperation::MakeDirectory, key);
    CheckBeneathOutput(key);
    if (!ParentExists(key)) throw RunTimeError(ErrorCode::PathNotFound, key);
    if (IsDirectoryKey(key) || files_.count(key) > 0) {
        throw RunTimeError(ErrorCode::PathFileAccessError, key);
    }
    directories_.insert(vb::LCase(key));
}

void MemoryFileSystem::ChangeDirectory(const std::string& path) {
    std::lock_guard lock(mutex_);
    const std::string key = Key(path);
    CheckLocked(FileOperation::ChangeDirectory, key);
    if (!IsDirectoryKey(key)) throw RunTimeError(ErrorCode::PathNotFound, key);
    current_ = key;
}

}  // namespace pellorin
