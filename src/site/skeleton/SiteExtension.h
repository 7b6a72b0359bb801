#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "model/ForEachIndex.h"
#include "model/SourceFile.h"
#include "model/Symbol.h"

namespace pellorin::site {

class Site;

// The page being written: which project of the site it belongs to and where it is.
struct PageContext {
    const Site& site;
    std::size_t project;
    std::string page;  // relative to the output directory
    std::size_t part = 0;  // of an extension's page that runs over several
};

// A page that a module adds to every project of a site.
struct ExtraPage {
    std::string file;   // relative to the project's directory: "dead-code.html"
    std::string label;  // of its link in the header bar of every page: "Dead code"
    // The most pages it may run over, "dead-code.html", "dead-code-2.html" ...: each is named
    // before any source file, so that none takes its name. kPartsAsNeeded: as many as its rows
    // need, each part within its budget to the last (see MostPartsOf).
    std::size_t mostParts = 1;
};

inline constexpr std::size_t kPartsAsNeeded = 0;

// The pages named for `page` in a project: a list of a row a file or symbol at most never needs
// more parts than it has rows. A procedure's own names (locals, parameters, labels) are never
// rows of such a list.
std::size_t MostPartsOf(const ExtraPage& page, const std::vector<model::SourceFile>& files,
                        const std::vector<model::Symbol>& symbols);

// The name of part `part` (from 0) of an extension's page: "dead-code.html", "dead-code-2.html" ...
std::string ExtraPagePart(std::string_view file, std::size_t part);

// What another module adds to a site without changing how the site is written: pages of its own,
// sections above each procedure's definition and in each code page's heading, sections of the
// index page and fields of xref.json. Prepare runs once per project on the calling thread before any page is written;
// everything else may run on several threads at once, so it must only read what Prepare left.
class SiteExtension {
public:
    virtual ~SiteExtension() = default;
    virtual std::vector<ExtraPage> Pages() const { return {}; }
    // Before the project is read and before the run's workers start, while the process is small
    // and has no other thread: child processes the extension will want are best forked now.
    // `workers` is the run's.
    virtual void Begin(int /*workers*/) {}
    // `forEach` runs independent pieces of the work on the run's workers. Work that Prepare leaves
    // running on a thread of its own must be done by Settle.
    virtual void Prepare(const Site& /*site*/, std::size_t /*project*/, const model::ForEachIndex& /*forEach*/) {}
    // Once the pages are written, or the run stopped: nothing that Prepare started is still at
    // work, since the extension may then be kept, unfreed, until the process exits.
    virtual void Settle() {}
    // The body of Pages()[which] of the page's project; the header bar and the page's frame are
    // written around it.
    virtual void WritePage(const PageContext& /*page*/, std::size_t /*which*/, std::string& /*html*/) const {}
    // How many pages Pages()[which] runs over in `project`, from 1 to its mostParts; asked after
    // Prepare. WritePage writes each, page.part telling which.
    virtual std::size_t PartCount(const Site& /*site*/, std::size_t /*project*/, std::size_t /*which*/) const { return 1; }
    // Files other than pages that it adds to every project, such as data its scripts read: names
    // relative to the project's directory ("calls.js"). Asked after Prepare, each is made in
    // DataFilePieces pieces, side by side, written one after the other.
    virtual std::vector<std::string> DataFiles() const { return {}; }
    virtual std::size_t DataFilePieces(const Site& /*site*/, std::size_t /*project*/, std::size_t /*which*/) const {
        return 1;
    }
    virtual void WriteDataFile(const Site& /*site*/, std::size_t /*project*/, std::size_t /*which*/,
                               std::size_t /*piece*/, std::string& /*bytes*/) const {}
    // Scripts that the code pages of `project` load after the site's own, relative to the output
    // directory.
    virtual void CodePageScripts(const Site& /*site*/, std::size_t /*project*/,
                                 std::vector<std::string>& /*scripts*/) const {}
    // HTML shown on the code page right above the first line of `procedure` (a Sub, Function or
    // Property); nothing when empty.
    virtual void ProcedureSections(const PageContext& /*page*/, model::SymbolId /*procedure*/,
                                   std::string& /*html*/) const {}
    // HTML shown in the heading of each code page of `file`, after its facts; nothing when empty.
    virtual void FileSections(const PageContext& /*page*/, model::FileId /*file*/, std::string& /*html*/) const {}
    // Sections of the project's index page, after its counts.
    virtual void IndexSections(const PageContext& /*page*/, std::string& /*html*/) const {}
    // Fields added to the project's xref.json: members of the whole document after the others,
    // fields of each file's entry, and fields of each symbol's entry after its own. The document's
    // and the symbols' are JSON text (",\"name\":value" each, the leading comma included): a big
    // project has hundreds of thousands of symbols.
    virtual void AppendToXref(const Site& /*site*/, std::size_t /*project*/, std::string& /*members*/) const {}
    virtual void AddToXrefFile(const Site& /*site*/, std::size_t /*project*/, model::FileId /*file*/,
                               nlohmann::ordered_json& /*entry*/) const {}
    virtual void AppendToXrefSymbol(const Site& /*site*/, std::size_t /*project*/, model::SymbolId /*symbol*/,
                                    std::string& /*fields*/) const {}
};

using SiteExtensions = std::vector<std::unique_ptr<SiteExtension>>;

// The extensions every site is written with.
SiteExtensions StandardExtensions();

}  // namespace pellorin::site
