#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "platform/ChildWork.h"
#include "site/analysis_pages/AnalysisView.h"

namespace pellorin::site {

// How the forms lead into each other and which files use which: each drawn, its nodes linking to
// the files' pages and its edges to the lines that make them; the form graph's edges also in a
// table, which stands alone when this build cannot draw. With workers to spare, the graphs are
// drawn in a child process while the rest of the site is made (Graphviz cannot share a process
// between threads); else when the page is written. The bytes are the same either way.
class GraphsPage {
public:
    GraphsPage() = default;
    // `view` is that of the page itself.
    GraphsPage(const AnalysisView& view, int workers);

    // Waits for the drawings the first time.
    void Append(std::string& out, const AnalysisView& view) const;

    // The sections' drawings: the form graph's and the file graph's, with the texts about them.
    struct Drawn {
        std::string forms;
        std::string files;
    };

private:
    struct Drawing {
        std::unique_ptr<ChildWork> child;
        std::once_flag done;
        Drawn drawn;
    };
    std::unique_ptr<Drawing> drawing_ = std::make_unique<Drawing>();
};

}  // namespace pellorin::site
