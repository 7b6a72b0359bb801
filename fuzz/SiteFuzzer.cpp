// The whole project site of a project file, its forms and modules and the first form's binary
// companion on the in-memory disk, with a fault injected into one file operation when the input
// asks for it. After every run: nothing was written outside the output directory and the
// project's files are as they were, the site stays within its bound of twelve times its input
// and 20 MB, and every page that was written ends as a page does.
#include <cstdint>
#include <map>
#include <string>

#include "FuzzInput.h"
#include "platform/MemoryFileSystem.h"
#include "platform/SilentDisplay.h"
#include "site/SiteWriter.h"

using namespace pellorin;

namespace {

constexpr const char* kFaultPaths[] = {"/out/index.html", "/out/xref.json", "/out/symbols.html", "/out/A.frm.html",
                                       "/out/A.frm.design.html", "/out/search-index.js", "/out/calls.js",
                                       "/out/style.css", "/p/A.frm", "/p/B.bas", "/p/P.vbp", "/p/A.frx"};
constexpr const char* kFiles[] = {"/p/A.frm", "/p/B.bas", "/p/C.frm", "/p/D.bas", "/p/A.frx"};

bool Under(const std::string& path, const std::string& directory) { return path.rfind(directory, 0) == 0; }

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::FuzzInput input = fuzz::SplitFuzzInput(data, size);
    MemoryFileSystem disk;
    std::map<std::string, std::string> source;
    source[(input.flags & 1) != 0 ? "/p/P.mak" : "/p/P.vbp"] = input.parts[0];
    for (std::size_t n = 1; n < input.parts.size() && n <= std::size(kFiles); ++n) source[kFiles[n - 1]] = input.parts[n];
    std::size_t inputBytes = 0;
    for (const auto& [path, text] : source) {
        disk.AddFile(path, text);
        inputBytes += text.size();
    }
    disk.AddDirectory("/out");
    if (input.faultKind % 9 != 0) {
        const auto operation = static_cast<FileOperation>(input.faultKind % 9 - 1);
        disk.Fail(operation, kFaultPaths[(input.flags >> 1) % std::size(kFaultPaths)], input.faultNth % 4 + 1);
    }
    SilentDisplay display;
    site::SiteRequest request;
    request.project = source.begin()->first;
    request.outDir = "/out";
    request.workers = 1 + (input.flags >> 7);
    const site::SiteOutcome outcome = site::WriteSite(disk, display, request);
    fuzz::Require(outcome.started, "the run started");

    std::size_t outputBytes = 0;
    for (const std::string& file : disk.FileNames()) {
        const std::string text = *disk.Contents(file);
        if (!Under(file, "/out/")) {
            const auto found = source.find(file);
            fuzz::Require(found != source.end() && found->second == text, "written outside the output directory", file);
            continue;
        }
        outputBytes += text.size();
        if (EndsWith(file, ".html")) fuzz::Require(EndsWith(text, "</html>\n"), "a page is cut off", file);
        if (EndsWith(file, ".json")) fuzz::Require(EndsWith(text, "}\n"), "a data file is cut off", file);
        if (EndsWith(file, ".js")) fuzz::Require(EndsWith(text, ";\n"), "a script is cut off", file);
    }
    fuzz::Require(outputBytes <= 12 * inputBytes + 20'000'000, "the site outgrew its input",
                  std::to_string(outputBytes) + " bytes of " + std::to_string(inputBytes));
    if (outcome.Clean()) fuzz::Require(disk.Contents("/out/index.html").has_value(), "the index is missing");
    return 0;
}
