#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "model/SourceText.h"
#include "platform/Display.h"
#include "platform/FileSystem.h"
#include "platform/StepLog.h"
#include "site/skeleton/SiteExtension.h"
#include "site/skeleton/SiteMap.h"

namespace pellorin::site {

struct SiteRequest {
    std::string project;   // a .VBP, .MAK or .VBG file
    std::string outDir;    // an existing directory
    std::string codePage;  // what files that are not UTF-8 are decoded from; empty: detect it
    std::string sourceRoot;  // the folder the project may read below; empty: found from the project
    std::int64_t mostFileBytes = model::kDefaultMostFileBytes;
    int workers = 1;       // files read and pages written side by side; below 1, one a usable CPU
    bool force = false;    // replace a directory that holds something other than a site
    // Asked from every worker between steps: true stops the run, the previous site kept.
    std::function<bool()> stopRequested;
    // For a process that ends with the run: the model is left to the system's freeing at exit
    // instead of being taken apart allocation by allocation.
    bool keepModelUntilExit = false;
    PageBudget budget;
};

struct SiteOutcome {
    bool started = false;  // false when the output directory was refused
    std::string refusal;
    StepLog log;  // the files that could not be read and the pages that could not be written
    std::size_t pages = 0;
    std::size_t bytes = 0;
    std::size_t largestPage = 0;  // bytes
    std::size_t leftOut = 0;  // files replaced by a note to keep the site within its bound
    bool replaced = false;  // the new site took the output directory's place
    bool stopped = false;   // stopRequested ended the run
    bool Clean() const { return log.Clean(); }
};

// The --site run: holds the output directory against other runs, reads the project (or every
// project of a group) into its model, then writes every page, the search index, xref.json and
// the shared style sheet and scripts into a staging folder beside the output directory, which
// takes the directory's place once every file is written: a failed write, a full disk or a stop
// leaves the previous site whole, and nothing of an earlier site outlives a new one. A
// directory that holds something other than a site is refused unless `force`. Pages are made
// side by side and written in one order, so the site is the same bytes whatever the number of
// workers.
// Progress goes to `display` as the status text and the progress bar.
SiteOutcome WriteSite(FileSystem& fs, Display& display, const SiteRequest& request,
                      SiteExtensions extensions = StandardExtensions());

}  // namespace pellorin::site
