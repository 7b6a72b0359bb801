#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/ForEachIndex.h"
#include "model/SourceFile.h"

namespace pellorin::site {

class Site;

// The full-text index of one project, for a search that runs in the page from file:// as well as
// from a server: scripts, each loaded only when a search needs it, each handing its value to
// PellorinData.take(document.currentScript, value).
//   text-index.js  {"files": [[path, [[page, lastLine] ...]] ...], "blocks": B, "shards": [...]}:
//                  every file with the pages of its parts, relative to the script;
//   text/b<n>.js   block n: runs of lines, [[file, firstLine, line ...] ...], each line as
//                  AppendTextLine writes it;
//   text/t<n>.js   shard n: {"abc": blocks ...} for each trigram of codes starts[n] up to
//                  starts[n + 1], the blocks that hold it in ascending order, each as the gap
//                  from the one before less one (from -1), in base 32:
//                  "ABCDEFGHIJKLMNOPQRSTUVWXYZ()*+-." for the leading digits,
//                  "0123456789abcdefghijklmnopqrstuv" for the last.
// where text-index.js gives "shards": [starts ...]. Blocks are about kBlockBytes of lines. The
// whole index is kept within twice the bytes of the source: blocks are merged two by two until
// the shards fit, and a project whose text alone takes that room has no shards (a search reads
// every block).
class TextIndex {
public:
    static constexpr std::size_t kBlockBytes = 32 << 10;
    static constexpr std::size_t kShardBytes = 24 << 10;

    TextIndex(const Site& site, std::size_t project, const model::ForEachIndex& forEach);

    std::size_t BlockCount() const { return blocks_.size(); }
    std::size_t ShardCount() const { return shards_.size(); }
    // Relative to the output directory.
    std::string ManifestPath() const;
    std::string BlockPath(std::size_t block) const;
    std::string ShardPath(std::size_t shard) const;
    // The bytes of the project's source files.
    std::size_t SourceBytes() const { return sourceBytes_; }

    void AppendManifest(std::string& out) const;
    void AppendBlock(std::string& out, std::size_t block) const;
    void AppendShard(std::string& out, std::size_t shard) const;

private:
    // Lines firstLine .. endLine - 1 of a file.
    struct Run {
        model::FileId file;
        std::uint32_t firstLine;
        std::uint32_t endLine;
    };
    struct Block {
        std::vector<Run> runs;
        std::vector<std::uint32_t> trigrams;  // sorted
        std::size_t bytes = 0;  // of its lines
    };
    // Every file's lines as AppendTextLine writes them, one after the other.
    struct FileText {
        std::string lines;
        std::vector<std::uint32_t> ends;  // where each line's ends in `lines`
        std::vector<Block> blocks;        // its lines cut into blocks
    };

    void ReadFile(model::FileId file);
    void GatherBlocks();
    void MergeBlocksInPairs();
    // Cuts the codes into ranges of about kShardBytes of lists and makes each shard's value;
    // returns the bytes they take.
    std::size_t MakeShards(const model::ForEachIndex& forEach);
    void PlaceShardStarts();

    const Site& site_;
    std::size_t project_;
    std::size_t sourceBytes_ = 0;
    std::vector<FileText> files_;
    std::vector<Block> blocks_;
    std::vector<std::uint32_t> shardStarts_;  // the first code of each shard
    std::vector<std::string> shards_;         // the value of each
};

}  // namespace pellorin::site
