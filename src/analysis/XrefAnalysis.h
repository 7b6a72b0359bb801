#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "analysis/ProjectAnalysis.h"

namespace pellorin::analysis {

// Adds the analysis to an xref.json document, keeping every field it has:
// - each entry of "files" gains "metrics": {"code", "comment", "blank", "procedures"};
// - each entry of "symbols" gains "liveness", and a procedure with a body "complexity" and "nesting";
// - the top level gains "formGraph": [{"from", "to", "kind", "file", "line"}], "from" being the
//   procedure that holds the use (the file's symbol outside any).
// Entries are found by their "id", the model's file and symbol ids; a missing entry is added
// with its id.
void AddAnalysis(const ProjectAnalysis& analysis, nlohmann::json& xref);

// The same fields one entry at a time, for a document made in pieces; Json is nlohmann::json or
// nlohmann::ordered_json.
template <class Json>
void AddFileAnalysis(const ProjectAnalysis& analysis, model::FileId file, Json& entry);
// A symbol's fields as JSON text, each with its leading comma: ,"liveness":"dead","complexity":1 ...
void AppendSymbolAnalysisJson(std::string& out, const ProjectAnalysis& analysis, model::SymbolId symbol);
// The "formGraph" array as JSON text, fields in the order above: a big project's graph has tens of
// thousands of edges, which the library's objects would take long to make.
void AppendFormGraphJson(std::string& out, const ProjectAnalysis& analysis);

}  // namespace pellorin::analysis
