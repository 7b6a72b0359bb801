#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "analysis/ProjectAnalysis.h"
#include "site/skeleton/SiteMap.h"

namespace pellorin::site {

// The data file of a project's call trees: a script that sets window.pellorinCalls to every
// procedure that calls or is called, with its name, its definition and its edges both ways, so
// that the trees unfold in the reader's browser level by level instead of being written out
// ahead for every procedure of every page. Paths are relative to the output directory.
//   {"files": [[name, [[page, firstLine], ...]], ...],   by file id: its code pages
//    "procedures": {"id": [name, page, fragment, callees, callers], ...},
//    "pages": [path, ...]}                              every code page, file by file
// where callees and callers are [[id, file, line, uses], ...], the line that of the edge's first
// use. It is made in pieces of a few thousand procedures, side by side.
class CallsData {
public:
    CallsData() = default;
    CallsData(const SiteMap& map, const model::ProjectModel& model, const analysis::ProjectAnalysis& analysis);

    std::size_t PieceCount() const { return pieceStarts_.size() + 1; }
    // `names` are the project's QualifiedNames.
    void AppendPiece(std::string& out, std::size_t piece, const SiteMap& map, const model::ProjectModel& model,
                     const analysis::ProjectAnalysis& analysis, const std::vector<std::string>& names) const;

private:
    std::vector<model::SymbolId> procedures_;  // that call or are called, in id order
    std::vector<std::size_t> pieceStarts_;     // of the procedures of each piece but the last one
    std::vector<std::size_t> firstPage_;       // by file: its first code page among "pages"
};

}  // namespace pellorin::site
