#include "site/OutputBound.h"

#include <algorithm>
#include <numeric>

#include "model/GroupModel.h"
#include "platform/RunTimeError.h"
#include "platform/Utf8Text.h"
#include "site/skeleton/Href.h"
#include "site/skeleton/Html.h"

namespace pellorin::site {

namespace {

std::string Megabytes(std::size_t bytes) { return std::to_string(bytes / 1'000'000) + " MB"; }

std::string LeftOutReason(std::size_t bound) {
    return "the site would have outgrown its bound of " + Megabytes(bound) +
           ", twelve times the bytes of its source and 20 MB";
}

// The bytes a file takes in a site that keeps it least.
std::size_t Least(const SiteFile& file, std::size_t size, std::size_t note) {
    if (file.keeping == Keeping::Always) return size + (file.index ? kLeftOutNoticeRoom : 0);
    return std::min(size, note);
}

}  // namespace

std::size_t SourceBytes(const Site& site, FileSystem& fs) {
    // A file's length as it was read; if it cannot be had again, its text and a byte a line.
    const auto length = [&](const std::string& path, std::size_t least) {
        try {
            const std::int64_t bytes = fs.OpenRead(path)->Length();
            return bytes > 0 ? std::max(least, static_cast<std::size_t>(bytes)) : least;
        } catch (const RunTimeError&) {
            return least;
        }
    };
    std::size_t bytes = site.IsGroup() ? length(site.Group()->groupPath, 0) : 0;
    for (std::size_t p = 0; p < site.ProjectCount(); ++p) {
        const model::ProjectModel& model = site.Model(p);
        if (model.projectFileRead) bytes += length(model.projectPath, 0);
        for (const model::SourceFile& file : model.files) {
            bytes += length(file.diskPath, file.source.Text().ByteCount() + file.source.Text().LineCount());
            for (const model::CompanionFile& companion : file.companions) bytes += companion.bytes.size();
        }
    }
    return bytes;
}

std::size_t OutputBound(std::size_t sourceBytes, const PageBudget& budget) {
    return budget.outputPerSourceByte * sourceBytes + budget.outputAllowance;
}

std::vector<std::size_t> FilesLeftOut(const std::vector<SiteFile>& files, const std::vector<std::size_t>& sizes,
                                      std::size_t bound) {
    if (std::accumulate(sizes.begin(), sizes.end(), std::size_t{0}) <= bound) return {};
    std::vector<std::size_t> least(files.size());
    for (std::size_t n = 0; n < files.size(); ++n) {
        least[n] = Least(files[n], sizes[n], LeftOutNote(files[n].path, files[n].path, bound).size());
    }
    const std::size_t floor = std::accumulate(least.begin(), least.end(), std::size_t{0});
    std::size_t room = bound > floor ? bound - floor : 0;  // for files beyond their least
    std::vector<std::size_t> order(files.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return files[a].keeping < files[b].keeping; });
    std::vector<std::size_t> leftOut;
    for (const std::size_t n : order) {
        const std::size_t more = sizes[n] - std::min(sizes[n], least[n]);
        if (files[n].keeping == Keeping::Always || more == 0) continue;
        if (more <= room) {
            room -= more;
        } else {
            leftOut.push_back(n);
        }
    }
    std::sort(leftOut.begin(), leftOut.end());
    return leftOut;
}

std::string LeftOutNote(std::string_view path, std::string_view index, std::size_t bound) {
    if (path.ends_with(".json")) return "{\"leftOut\":\"" + LeftOutReason(bound) + "\"}\n";
    if (path.ends_with(".js")) return "// Left out: " + LeftOutReason(bound) + ".\n";
    std::string html = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>Left out</title>\n"
                       "</head>\n<body>\n<p>This page was left out: " +
                       LeftOutReason(bound) + ". <a href=\"";
    AppendEscaped(html, RelativeHref(path, index));
    html += "\">The index</a> lists what else was.</p>\n</body>\n</html>\n";
    return html;
}

std::string LeftOutNotice(const std::vector<SiteFile>& files, const std::vector<std::size_t>& leftOut,
                          std::size_t bound) {
    if (leftOut.empty()) return {};
    constexpr std::size_t kNamed = 10;  // within kLeftOutNoticeRoom, however their names escape
    std::string html = "<p class=\"left-out\"><b>" + std::to_string(leftOut.size()) +
                       (leftOut.size() == 1 ? " file was" : " files were") + " left out</b>: " + LeftOutReason(bound) + ". ";
    for (std::size_t k = 0; k < leftOut.size() && k < kNamed; ++k) {
        html += k == 0 ? "" : ", ";
        html += "<code>";
        AppendEscaped(html, FirstCharacters(files[leftOut[k]].path, 100));
        html += "</code>";
    }
    if (leftOut.size() > kNamed) html += " and " + std::to_string(leftOut.size() - kNamed) + " more";
    html += "</p>\n";
    return html;
}

}  // namespace pellorin::site
