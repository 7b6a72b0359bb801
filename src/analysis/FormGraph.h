#pragma once

#include <cstdint>
#include <vector>

#include "analysis/UseSite.h"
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

FormGraph FormGraphOf(const model::ProjectModel& model);

}  // namespace pellorin::analysis
