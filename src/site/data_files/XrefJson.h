#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "analysis/InverseIndex.h"
#include "site/skeleton/SiteExtension.h"

namespace pellorin::site {

// xref.json of a project, for tools: the project, its files (with their pages), its symbols (with
// the link to each definition) and every resolved use, as byte positions of the original files,
// with what other modules add. It is made in pieces that can be made side by side and are written
// one after the other: a big project has hundreds of thousands of uses.
class XrefJson {
public:
    // Makes what is small: the project, its files, the uses of other projects of a group and what
    // extensions add to the whole document.
    XrefJson(const Site& site, const SiteExtensions& extensions, std::size_t project, std::size_t entriesAPiece);

    std::size_t PieceCount() const { return pieces_.size(); }
    void AppendPiece(std::string& out, std::size_t piece) const;

private:
    enum class Part { Head, Symbols, Between, References, Tail };
    struct Piece {
        Part part;
        std::size_t first = 0;  // symbols, or files whose references it holds
        std::size_t end = 0;
    };

    static void AppendMembers(std::string& out, const nlohmann::ordered_json& document, bool beforeSymbols);
    // Each field of the symbol's entry, named, to `field`.
    template <class Field>
    void SymbolFields(model::SymbolId id, Field&& field) const;
    void AppendSymbol(std::string& out, model::SymbolId id) const;

    const Site& site_;
    const SiteExtensions& extensions_;
    std::size_t project_;
    std::string head_;  // the members before the symbols, as JSON text, with their commas
    std::string tail_;  // and those after the references
    std::vector<Piece> pieces_;
    analysis::InverseIndex implementations_;  // of Symbol::implements
    analysis::InverseIndex handlers_;         // of Symbol::handlesEvent
};

}  // namespace pellorin::site
