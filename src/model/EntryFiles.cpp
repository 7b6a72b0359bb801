#include "model/EntryFiles.h"

#include <unordered_set>

#include "model/Names.h"
#include "model/TextDecoding.h"
#include "platform/PathText.h"
#include "platform/RunTimeError.h"

namespace pellorin::model {

namespace {

EntryRead Read(FileSystem& fs, const std::string& listed, const std::string& path, const ReadRules& rules) {
    EntryRead read;
    read.diskPath = path;
    read.realPath = fs.RealPath(path);
    read.failure = rules.Refusal(listed, read.realPath);
    if (!read.failure.empty()) return read;
    try {
        SourceText text = ReadSourceText(fs, path, rules.mostFileBytes);
        if (text.HasByte('\0')) {
            read.failure = "saved in binary format, not as text";
        } else {
            read.utf8 = CheckUtf8(text);
            read.text = std::move(text);
        }
    } catch (const RunTimeError& error) {
        switch (error.Code()) {
        case ErrorCode::FileNotFound:
        case ErrorCode::PathNotFound:
            read.failure = "not found";
            read.notFound = true;
            break;
        case ErrorCode::PathFileAccessError:
            read.failure = fs.IsDirectory(path) ? "not a regular file" : ErrorText(error.Code());
            break;
        default: read.failure = ErrorText(error.Code());
        }
    }
    return read;
}

// A NUL cuts the path short where the system reads it, and other control characters have no place
// in a file's name: such an entry was made to mislead, and is not followed.
bool HoldsControlCharacter(std::string_view path) {
    for (const char c : path) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
    }
    return false;
}

void MarkRepeats(std::vector<EntryRead>& reads) {
    std::unordered_set<std::string> seen;
    for (EntryRead& read : reads) {
        // Two names for one file; two files whose names differ in letter case alone are two.
        if (!read.text || seen.insert(read.realPath).second) continue;
        read.text.reset();
        read.failure = "listed twice";
    }
}

}  // namespace

std::string ReadRules::Refusal(const std::string& listed, const std::string& real) const {
    if (sourceRoot.empty()) return {};
    const bool beneath = sourceRoot == "/" || real == sourceRoot ||
                         (real.size() > sourceRoot.size() && real.compare(0, sourceRoot.size(), sourceRoot) == 0 &&
                          real[sourceRoot.size()] == '/');
    if (beneath) return {};
    return listed + " is outside the source root " + rootShown + " (use --root to widen it)";
}

std::vector<EntryRead> ReadEntries(FileSystem& fs, const std::string& projectDirectory,
                                   const std::vector<ProjectEntry>& entries, const ReadRules& rules,
                                   const ForEachIndex& forEach) {
    std::vector<EntryRead> reads(entries.size());
    forEach(entries.size(), [&](std::size_t n) {
        if (HoldsControlCharacter(entries[n].path)) {
            reads[n].failure = "refused: the path holds a control character";
            return;
        }
        reads[n] = Read(fs, entries[n].path, AbsolutePath(entries[n].path, projectDirectory), rules);
    });
    MarkRepeats(reads);
    return reads;
}

void RetryDecodedNames(FileSystem& fs, const std::string& projectDirectory, const std::vector<ProjectEntry>& entries,
                       const std::string& codePage, const ReadRules& rules, std::vector<EntryRead>& reads) {
    bool retried = false;
    for (std::size_t n = 0; n < entries.size(); ++n) {
        if (!reads[n].notFound || !HasHighBytes(entries[n].path)) continue;
        const std::string decoded = DecodeToUtf8(entries[n].path, codePage);
        EntryRead again = Read(fs, entries[n].path, AbsolutePath(decoded, projectDirectory), rules);
        if (again.text) {
            reads[n] = std::move(again);
            retried = true;
        }
    }
    if (retried) MarkRepeats(reads);
}

}  // namespace pellorin::model
