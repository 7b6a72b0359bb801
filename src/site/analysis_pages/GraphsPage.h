#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analysis/Drawing.h"
#include "site/analysis_pages/AnalysisView.h"

namespace pellorin::site {

// How the forms lead into each other and which files use which: each drawn, its nodes linking to
// the files' pages and its edges to the lines that make them; the form graph's edges also in a
// table, which stands alone when this build cannot draw. The drawings are planned, and their
// layouts started, before the pages are written: laid out in child processes, they take no
// worker from the rest of the site.
class GraphsPage {
public:
    GraphsPage() = default;
    // `view` is that of the page itself; up to `processes` children lay the drawings out.
    GraphsPage(const AnalysisView& view, int processes);

    // Waits for the layouts the first time.
    void Append(std::string& out, const AnalysisView& view) const;

    // Texts around the drawings of one graph, in order: texts[n] comes before drawing first + n,
    // the last text after the last drawing.
    struct Planned {
        std::vector<std::string> texts;
        std::size_t first = 0;
    };

private:
    void AppendPlanned(std::string& out, const Planned& planned) const;

    Planned forms_;
    Planned files_;
    std::unique_ptr<analysis::DrawnSvgs> svgs_;
};

}  // namespace pellorin::site
