#include "site/data_files/TextIndex.h"

#include <algorithm>
#include <iterator>

#include "site/data_files/JsonText.h"
#include "site/data_files/TextLines.h"
#include "site/skeleton/Href.h"
#include "site/skeleton/Html.h"
#include "site/skeleton/Site.h"

namespace pellorin::site {

namespace {

constexpr const char* kLeadingDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZ()*+-.";
constexpr const char* kLastDigits = "0123456789abcdefghijklmnopqrstuv";
constexpr std::string_view kTake = "PellorinData.take(document.currentScript,";
constexpr std::string_view kTaken = ");\n";

std::size_t DigitsOf(std::uint32_t gap) {
    std::size_t digits = 1;
    for (gap >>= 5; gap != 0; gap >>= 5) ++digits;
    return digits;
}

void AppendGap(std::string& out, std::uint32_t gap) {
    const std::size_t digits = DigitsOf(gap);
    for (std::size_t d = digits - 1; d > 0; --d) out += kLeadingDigits[(gap >> (5 * d)) & 31];
    out += kLastDigits[gap & 31];
}

template <typename Each>
void ForEachGap(const std::uint32_t* begin, const std::uint32_t* end, Each each) {
    std::uint32_t previous = ~std::uint32_t{0};
    for (const std::uint32_t* block = begin; block != end; ++block) {
        each(*block - previous - 1);
        previous = *block;
    }
}

void AppendTrigramKey(std::string& out, std::uint32_t code) {
    const char text[3] = {static_cast<char>((code >> 14) & 0x7F), static_cast<char>((code >> 7) & 0x7F),
                          static_cast<char>(code & 0x7F)};
    AppendJsonString(out, std::string_view(text, 3));
}

std::vector<std::uint32_t> Union(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    std::vector<std::uint32_t> both;
    both.reserve(a.size() + b.size());
    std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(both));
    return both;
}

}  // namespace

TextIndex::TextIndex(const Site& site, std::size_t project, const model::ForEachIndex& forEach)
    : site_(site), project_(project), files_(site.Model(project).files.size()) {
    forEach(files_.size(), [this](std::size_t file) { ReadFile(static_cast<model::FileId>(file)); });
    for (const model::SourceFile& file : site.Model(project).files) sourceBytes_ += file.source.Text().Bytes().size();
    GatherBlocks();
    std::size_t textBytes = 0;
    for (const Block& block : blocks_) textBytes += block.bytes + kTake.size() + kTaken.size() + 32 * block.runs.size();
    const std::size_t room = 2 * sourceBytes_;
    for (;;) {
        const std::size_t shardBytes = MakeShards(forEach);
        std::string manifest;
        AppendManifest(manifest);
        const std::size_t framing = (kTake.size() + kTaken.size()) * shards_.size() + manifest.size();
        if (textBytes + shardBytes + framing <= room) break;
        if (blocks_.size() <= 1) {  // no room for shards: every search reads every block
            shards_.clear();
            shardStarts_.clear();
            break;
        }
        MergeBlocksInPairs();
    }
}

std::string TextIndex::ManifestPath() const { return site_.Map(project_).TextIndex(); }

std::string TextIndex::BlockPath(std::size_t block) const {
    return site_.Map(project_).Root() + "text/b" + std::to_string(block) + ".js";
}

std::string TextIndex::ShardPath(std::size_t shard) const {
    return site_.Map(project_).Root() + "text/t" + std::to_string(shard) + ".js";
}

// On a worker: the file's lines, cut into blocks of about kBlockBytes.
void TextIndex::ReadFile(model::FileId id) {
    thread_local TrigramSet trigrams;
    const model::SourceFile& source = site_.Model(project_).files[id];
    FileText& file = files_[id];
    const std::uint32_t count = static_cast<std::uint32_t>(source.source.LineCount());
    file.ends.reserve(count);
    std::size_t blockStart = 0;
    std::uint32_t firstLine = 1;
    const auto cut = [&](std::uint32_t endLine) {
        file.blocks.push_back({{{id, firstLine, endLine}}, trigrams.Take(), file.lines.size() - blockStart});
        blockStart = file.lines.size();
        firstLine = endLine;
    };
    for (std::uint32_t line = 1; line <= count; ++line) {
        AppendTextLine(file.lines, source, line, trigrams);
        file.ends.push_back(static_cast<std::uint32_t>(file.lines.size()));
        if (file.lines.size() - blockStart >= kBlockBytes) cut(line + 1);
    }
    if (firstLine <= count) cut(count + 1);
}

// Small files share a block with the files beside them.
void TextIndex::GatherBlocks() {
    for (FileText& file : files_) {
        for (Block& block : file.blocks) {
            if (!blocks_.empty() && blocks_.back().bytes + block.bytes <= kBlockBytes) {
                Block& last = blocks_.back();
                last.runs.push_back(block.runs.front());
                last.trigrams = Union(last.trigrams, block.trigrams);
                last.bytes += block.bytes;
            } else {
                blocks_.push_back(std::move(block));
            }
        }
        file.blocks.clear();
    }
}

void TextIndex::MergeBlocksInPairs() {
    std::vector<Block> merged;
    for (std::size_t b = 0; b < blocks_.size(); b += 2) {
        if (b + 1 == blocks_.size()) {
            merged.push_back(std::move(blocks_[b]));
            continue;
        }
        Block& first = blocks_[b];
        Block& second = blocks_[b + 1];
        first.runs.insert(first.runs.end(), second.runs.begin(), second.runs.end());
        first.trigrams = Union(first.trigrams, second.trigrams);
        first.bytes += second.bytes;
        merged.push_back(std::move(first));
    }
    blocks_ = std::move(merged);
}

// Ranges of codes whose lists take about kShardBytes, by a count of the blocks of each eight codes.
void TextIndex::PlaceShardStarts() {
    std::vector<std::uint32_t> count(kTrigramCodes >> 3, 0);
    for (const Block& block : blocks_) {
        for (const std::uint32_t code : block.trigrams) ++count[code >> 3];
    }
    shardStarts_.assign(1, 0);
    std::size_t bytes = 0;
    for (std::uint32_t eight = 0; eight < count.size(); ++eight) {
        if (count[eight] == 0) continue;
        if (bytes >= kShardBytes) {
            shardStarts_.push_back(eight << 3);
            bytes = 0;
        }
        bytes += 2 * std::size_t{count[eight]};  // a digit or two for each block, keys aside
    }
}

std::size_t TextIndex::MakeShards(const model::ForEachIndex& forEach) {
    PlaceShardStarts();
    const std::size_t shards = shardStarts_.size();
    // Each block's codes handed to their shards, block by block: each shard's pairs are in
    // block order.
    std::vector<std::vector<std::uint64_t>> pairs(shards);
    for (std::uint32_t b = 0; b < blocks_.size(); ++b) {
        std::size_t shard = 0;
        for (const std::uint32_t code : blocks_[b].trigrams) {
            while (shard + 1 < shards && code >= shardStarts_[shard + 1]) ++shard;
            pairs[shard].push_back((std::uint64_t{code} << 32) | b);
        }
    }
    shards_.assign(shards, {});
    forEach(shards, [&](std::size_t shard) {
        // The blocks of each code, by a counting sort over the shard's codes.
        const std::uint32_t first = shardStarts_[shard];
        const std::uint32_t end = shard + 1 < shards ? shardStarts_[shard + 1] : kTrigramCodes;
        std::vector<std::uint32_t> start(end - first + 1, 0);
        for (const std::uint64_t pair : pairs[shard]) ++start[(pair >> 32) - first + 1];
        for (std::size_t k = 1; k < start.size(); ++k) start[k] += start[k - 1];
        std::vector<std::uint32_t> blocks(pairs[shard].size());
        std::vector<std::uint32_t> next(start.begin(), start.end() - 1);
        for (const std::uint64_t pair : pairs[shard]) blocks[next[(pair >> 32) - first]++] = static_cast<std::uint32_t>(pair);
        std::vector<std::uint64_t>().swap(pairs[shard]);
        std::string& out = shards_[shard];
        out += '{';
        for (std::uint32_t k = 0; k + first < end; ++k) {
            if (start[k] == start[k + 1]) continue;
            if (out.size() > 1) out += ',';
            AppendTrigramKey(out, first + k);
            out += ":\"";
            ForEachGap(blocks.data() + start[k], blocks.data() + start[k + 1], [&](std::uint32_t gap) { AppendGap(out, gap); });
            out += '"';
        }
        out += '}';
    });
    std::size_t bytes = 0;
    for (const std::string& shard : shards_) bytes += shard.size();
    return bytes;
}

void TextIndex::AppendManifest(std::string& out) const {
    const SiteMap& map = site_.Map(project_);
    const std::string manifest = ManifestPath();
    out += kTake;
    out += "{\"files\":[";
    for (const model::SourceFile& file : site_.Model(project_).files) {
        const FilePlace& place = map.File(file.id);
        if (&file != &site_.Model(project_).files.front()) out += ',';
        out += '[';
        AppendJsonString(out, place.path);
        out += ",[";
        for (const CodePart& part : place.parts) {
            if (&part != &place.parts.front()) out += ',';
            out += '[';
            AppendJsonString(out, RelativeHref(manifest, part.page));
            out += ',';
            AppendNumber(out, part.lastLine);
            out += ']';
        }
        out += "]]";
    }
    out += "],\"blocks\":";
    AppendNumber(out, blocks_.size());
    out += ",\"shards\":[";
    for (const std::uint32_t start : shardStarts_) {
        if (start != 0) out += ',';
        AppendNumber(out, start);
    }
    out += "]}";
    out += kTaken;
}

void TextIndex::AppendBlock(std::string& out, std::size_t block) const {
    out += kTake;
    out += '[';
    for (const Run& run : blocks_[block].runs) {
        if (&run != &blocks_[block].runs.front()) out += ',';
        out += '[';
        AppendNumber(out, run.file);
        out += ',';
        AppendNumber(out, run.firstLine);
        out += ',';
        const FileText& file = files_[run.file];
        const std::size_t begin = run.firstLine == 1 ? 0 : file.ends[run.firstLine - 2];
        const std::size_t end = file.ends[run.endLine - 2];
        out.append(file.lines, begin, end - begin - 1);  // the last line's comma left out
        out += ']';
    }
    out += ']';
    out += kTaken;
}

void TextIndex::AppendShard(std::string& out, std::size_t shard) const {
    out += kTake;
    out += shards_[shard];
    out += kTaken;
}

}  // namespace pellorin::site
