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
constexpr std::string_view kTake = "PellorinText.take(document.currentScript,";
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

std::string TrigramKey(std::uint32_t code) {
    const char text[3] = {static_cast<char>((code >> 14) & 0x7F), static_cast<char>((code >> 7) & 0x7F),
                          static_cast<char>(code & 0x7F)};
    std::string key;
    AppendJsonString(key, std::string_view(text, 3));
    return key;
}

std::uint32_t ShardOf(std::uint32_t code, std::size_t shards) {
    return static_cast<std::uint32_t>((code * 2654435761u) % shards);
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
    std::string manifest;
    AppendManifest(manifest);
    const std::size_t room = 2 * sourceBytes_;
    const std::size_t taken = textBytes + manifest.size();
    for (;;) {
        const std::size_t postings = InvertBlocks();
        if (taken + postings <= room) {
            PlaceShards(postings);
            break;
        }
        if (blocks_.size() <= 1) break;  // no room for shards: every search reads every block
        MergeBlocksInPairs();
    }
}

std::string TextIndex::ManifestPath() const { return site_.Map(project_).TextIndex(); }

std::string TextIndex::BlockPath(std::size_t block) const {
    return site_.Map(project_).Root() + "text/b" + Number(block) + ".js";
}

std::string TextIndex::ShardPath(std::size_t shard) const {
    return site_.Map(project_).Root() + "text/t" + Number(shard) + ".js";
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

std::size_t TextIndex::InvertBlocks() {
    std::vector<std::uint32_t> count(kTrigramCodes + 1, 0);
    for (const Block& block : blocks_) {
        for (const std::uint32_t code : block.trigrams) ++count[code];
    }
    codes_.clear();
    listStart_.assign(1, 0);
    std::vector<std::uint32_t> next(kTrigramCodes, 0);  // where the code's next block goes
    for (std::uint32_t code = 0; code < kTrigramCodes; ++code) {
        if (count[code] == 0) continue;
        next[code] = listStart_.back();
        codes_.push_back(code);
        listStart_.push_back(listStart_.back() + count[code]);
    }
    lists_.assign(listStart_.back(), 0);
    for (std::uint32_t b = 0; b < blocks_.size(); ++b) {
        for (const std::uint32_t code : blocks_[b].trigrams) lists_[next[code]++] = b;
    }
    std::size_t bytes = 0;
    for (std::size_t k = 0; k < codes_.size(); ++k) {
        bytes += TrigramKey(codes_[k]).size() + 4;  // :"",
        ForEachGap(lists_.data() + listStart_[k], lists_.data() + listStart_[k + 1],
                   [&](std::uint32_t gap) { bytes += DigitsOf(gap); });
    }
    return bytes;
}

void TextIndex::PlaceShards(std::size_t postingBytes) {
    const std::size_t shards = std::max<std::size_t>(1, (postingBytes + kShardBytes - 1) / kShardBytes);
    shardCodes_.assign(shards, {});
    for (std::uint32_t k = 0; k < codes_.size(); ++k) shardCodes_[ShardOf(codes_[k], shards)].push_back(k);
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
    out += ",\"shards\":";
    AppendNumber(out, shardCodes_.size());
    out += '}';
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
    out += '{';
    for (const std::uint32_t k : shardCodes_[shard]) {
        if (k != shardCodes_[shard].front()) out += ',';
        out += TrigramKey(codes_[k]);
        out += ":\"";
        ForEachGap(lists_.data() + listStart_[k], lists_.data() + listStart_[k + 1],
                   [&](std::uint32_t gap) { AppendGap(out, gap); });
        out += '"';
    }
    out += '}';
    out += kTaken;
}

}  // namespace pellorin::site
