#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/ProjectFile.h"
#include "model/ForEachIndex.h"
#include "model/SourceText.h"
#include "model/Utf8Check.h"
#include "platform/FileSystem.h"

namespace pellorin::model {

// What a project's files may be.
struct ReadRules {
    // Every file read lies below it, once its links are followed (as FileSystem::RealPath gives
    // it); empty: anywhere.
    std::string sourceRoot;
    std::string rootShown;  // how messages name it
    std::int64_t mostFileBytes = kDefaultMostFileBytes;

    // Why `listed`, found at `real`, may not be read; empty when it may.
    std::string Refusal(const std::string& listed, const std::string& real) const;
};

// How reading one entry of the project went.
struct EntryRead {
    std::optional<SourceText> text;
    Utf8Check utf8;        // of the text
    std::string diskPath;  // the path it was read from, or tried last
    std::string realPath;  // where that led, its links followed: two entries alike name one file
    std::string failure;   // why it was not read
    bool notFound = false;
};

// Reads every entry through `fs`, relative to `projectDirectory`, "\" and "/" alike (the file
// system finds names in any letter case). A file that holds NUL bytes is in VB's binary format
// and is not read; a directory is not a file; an entry naming a file already read is a repeat;
// an entry that `rules` refuse is not read. The files are read through `forEach`, each on its own.
std::vector<EntryRead> ReadEntries(FileSystem& fs, const std::string& projectDirectory,
                                   const std::vector<ProjectEntry>& entries, const ReadRules& rules = {},
                                   const ForEachIndex& forEach = ForEachInOrder);

// Tries each entry that was not found and has bytes of 0x80 and above once more, with its name
// decoded from `codePage` to UTF-8: projects written on Chinese or Japanese Windows name files in
// GBK or Shift-JIS, which a UTF-8 disk holds under their decoded names.
void RetryDecodedNames(FileSystem& fs, const std::string& projectDirectory, const std::vector<ProjectEntry>& entries,
                       const std::string& codePage, const ReadRules& rules, std::vector<EntryRead>& reads);

}  // namespace pellorin::model
