#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "analysis/UseSite.h"
#include "model/ForEachIndex.h"
#include "model/ProjectModel.h"

namespace pellorin::analysis {

enum class FormUse : std::uint8_t {
    Show,    // frmX.Show
    Load,    // Load frmX
    Unload,  // Unload frmX
    New,     // New frmX
    Use,     // frmX.Caption = ..., frmX!txtName: loads the form without showing it
};

const char* FormUseName(FormUse use);  // "show", "load", "unload", "new", "use"

// Code reaching a form.
struct FormEdge {
    model::SymbolId from;  // the procedure holding the use; the file's own symbol outside any
    model::SymbolId to;    // the form
    FormUse use;
    UseSite site;
};

// How the forms lead into each other, from every use of a form's name but its use as a type
// (`Dim f As frmX` shows nothing).
struct FormGraph {
    std::vector<FormEdge> edges;  // in file and line order
    model::SymbolId startup = model::kNoSymbol;  // the startup form, or Sub Main
};

// Each file's edges are found through `forEach`.
FormGraph FormGraphOf(const model::ProjectModel& model, const model::ForEachIndex& forEach = model::ForEachInOrder);

inline constexpr std::size_t kFormUses = 5;

// All the uses by which one file's code reaches one form.
struct FormReach {
    model::FileId from;
    model::SymbolId to;                              // the form
    std::array<std::size_t, kFormUses> counts{};     // by FormUse
    std::array<const FormEdge*, kFormUses> first{};  // by FormUse, the first such use; none where counts is 0
    const FormEdge* firstOfAll = nullptr;
};

// One for each file and form it reaches, in the order of their first uses; the edges stay `graph`'s.
std::vector<FormReach> FormReachesOf(const model::ProjectModel& model, const FormGraph& graph);

}  // namespace pellorin::analysis
