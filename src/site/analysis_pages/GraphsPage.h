#pragma once

#include <future>
#include <memory>
#include <mutex>
#include <string>

#include "site/analysis_pages/AnalysisView.h"

namespace pellorin::site {

// How the forms lead into each other and which files use which: each drawn, its nodes linking to
// the files' pages and its edges to the lines that make them; the form graph's edges also in a
// table, which stands alone when this build cannot draw. Graphviz draws on one thread at a time,
// so with workers to spare the graphs are drawn on a thread of their own from the start, while
// the rest of the site is made; else when the page is written. The bytes are the same either way.
class GraphsPage {
public:
    GraphsPage() = default;
    // `view` is that of the page itself; what it reads must stay as it is until Settle.
    GraphsPage(const AnalysisView& view, int workers);

    // Waits for the drawings the first time.
    void Append(std::string& out, const AnalysisView& view) const;
    // Waits for the thread drawing them, if it is still at work.
    void Settle() const;

    // The two graphs' sections as drawn, with the texts about their parts.
    struct Drawn {
        std::string forms;
        std::string files;
    };

private:
    struct Drawing {
        explicit Drawing(const AnalysisView& from)
            : page(from.page), view{page, from.map, from.model, from.analysis, from.names} {}
        PageContext page;
        AnalysisView view;  // of `page`, for the thread
        std::future<Drawn> drawing;
        std::once_flag taken;
        Drawn drawn;
    };
    std::unique_ptr<Drawing> drawing_;
};

}  // namespace pellorin::site
