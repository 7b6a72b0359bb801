#pragma once

#include <future>
#include <memory>
#include <mutex>
#include <string>

#include "analysis/Drawing.h"
#include "site/analysis_pages/AnalysisView.h"

namespace pellorin::site {

// How the forms lead into each other and which files use which: each drawn, its nodes linking to
// the files' pages and its edges to the lines that make them; the form graph's edges also in a
// table, which stands alone when this build cannot draw. Given processes to lay drawings out, each
// graph is planned on a thread of its own from the start, while the rest of the site is made, and
// its drawings laid out by those processes side by side; else all is done when the page is
// written. The bytes are the same either way.
class GraphsPage {
public:
    GraphsPage() = default;
    // `view` is that of the page itself; what it reads, and `processes`, must stay as they are
    // until Settle.
    GraphsPage(const AnalysisView& view, const analysis::DrawingProcesses* processes);

    // Waits for the drawings the first time.
    void Append(std::string& out, const AnalysisView& view) const;
    // Waits for the threads drawing them, if they are still at work.
    void Settle() const;

private:
    struct Drawing {
        explicit Drawing(const AnalysisView& from)
            : page(from.page), view{page, from.map, from.model, from.analysis, from.names} {}
        PageContext page;
        AnalysisView view;  // of `page`, for the thread
        // By graph: the form graph's section, then the file graph's, with the texts about their parts.
        std::future<std::string> drawing[2];
        std::once_flag taken;
        std::string drawn[2];
    };
    std::unique_ptr<Drawing> drawing_;
};

}  // namespace pellorin::site
