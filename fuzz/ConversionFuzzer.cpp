// A whole conversion of a project file, its forms and a module on the in-memory disk, with a
// fault injected into one file operation when the input asks for it. After every run: nothing
// was written outside the project's and the output directory, and a run that reports neither
// a failure nor anything left out left no temporary file, no missing page and no page that
// does not end like a page.
#include <cstdint>
#include <string>

#include "FuzzHost.h"
#include "FuzzInput.h"
#include "driver/ConversionRun.h"
#include "platform/PathText.h"
#include "platform/VbString.h"
#include "run/LinkPieces.h"

using namespace pellorin;

namespace {

constexpr const char* kFaultPaths[] = {"/out/x1.htm", "/out/x2.htm", "/out/0.htm",     "/out/a.htm",
                                       "/out/1.htm",  "/out/2.htm",  "/out/1_mod.htm", "/out/a.tmp",
                                       "/out/1.tmp",  "/p/A.FRM",    "/p/B.BAS",       "/p/P.VBP"};

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool Under(const std::string& path, const std::string& directory) { return path.rfind(directory, 0) == 0; }

std::string PageOf(const std::string& name) { return "/out/" + ForwardSlashes(name); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::FuzzInput input = fuzz::SplitFuzzInput(data, size);
    fuzz::FuzzHost run;
    MemoryFileSystem& disk = run.disk;
    const bool mak = (input.flags & 1) != 0;
    const std::string project = mak ? "/p/P.MAK" : "/p/P.VBP";
    disk.AddFile(project, input.parts[0]);
    const char* names[] = {"/p/A.FRM", "/p/B.BAS", "/p/C.FRM", "/p/D.BAS"};
    for (std::size_t i = 1; i < input.parts.size() && i <= 4; ++i) disk.AddFile(names[i - 1], input.parts[i]);
    disk.AddDirectory("/out");
    if (input.faultKind % 9 != 0) {
        const auto operation = static_cast<FileOperation>(input.faultKind % 9 - 1);
        const char* path = kFaultPaths[(input.flags >> 1) % (sizeof kFaultPaths / sizeof *kFaultPaths)];
        disk.Fail(operation, path, input.faultNth % 4 + 1);
    }

    const auto& ctx = run.ctx;
    ctx->ProjectFileName = mak ? "P.MAK" : "P.VBP";
    const RunOutcome outcome = Convert(*ctx, run.host, project, "/out");
    fuzz::Require(outcome.started, "the run started");

    for (const std::string& file : disk.FileNames()) {
        fuzz::Require(Under(file, "/p/") || Under(file, "/out/"), "written outside", file);
    }
    if (!outcome.Clean()) return 0;
    std::vector<std::string> pages{"/out/x1.htm", "/out/x2.htm", "/out/0.htm"};
    for (int f = 1; f <= ctx->FormCount; ++f) {
        pages.push_back(PageOf(vb::LCase(ctx->FormListingBase[f]) + ".htm"));
        pages.push_back(PageOf(FormPage(f)));
    }
    for (int m = 1; m <= ctx->ModuleCount; ++m) pages.push_back(PageOf(ModulePage(vb::Digits(m))));
    for (const std::string& page : pages) fuzz::Require(disk.Contents(page).has_value(), "a page is missing", page);
    for (const std::string& file : disk.FileNames()) {
        if (!Under(file, "/out/")) continue;
        fuzz::Require(!EndsWith(file, ".tmp"), "a temporary file is left", file);
        fuzz::Require(EndsWith(*disk.Contents(file), "</HTML>\r\n"), "a page is cut off", file);
    }
    return 0;
}
