#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/ProjectFile.h"
#include "model/ProjectModel.h"
#include "platform/FileSystem.h"

namespace pellorin::model {

// A use in the code of one member project of a symbol that another member defines, reached
// through a Reference=*\A line that names that member.
struct CrossReference {
    std::uint32_t fromProject;  // indexes in GroupModel::projects
    std::uint32_t toProject;
    Reference reference;  // its file and enclosing procedure are fromProject's, its symbol toProject's
};

// A declaration of one member project whose type is a class, user control, Type or Enum that
// another member exposes: "Dim b As Basket", "Dim b As Lib.Basket".
struct ForeignType {
    SymbolId symbol;  // of the declaring project
    std::uint32_t project;  // the member that defines the type, an index in GroupModel::projects
    SymbolId type;          // the type, a symbol of that member
};

// An event procedure of one member project for an Event that a user control or class of another
// member declares: gauge1_Changed on a form of App, where gauge1 is a ctlGauge of Ctls.
struct ForeignHandler {
    SymbolId handler;       // of the handling project
    std::uint32_t project;  // the member that declares the Event
    SymbolId event;         // a symbol of that member
};

// The projects of a VB5/6 group file, each read and resolved on its own; then the names each
// member leaves unresolved are looked up in the members its Reference=*\A lines name.
struct GroupModel {
    std::string groupPath;
    GroupFile group;
    std::vector<ProjectModel> projects;  // the members that could be read, in the group's order
    std::vector<Problem> problems;       // the group file's own, and members that could not be read
    std::vector<CrossReference> crossReferences;  // by fromProject, then in file order
    std::vector<std::vector<ForeignType>> foreignTypes;  // by project, then by symbol
    std::vector<std::vector<ForeignHandler>> foreignHandlers;  // by project, then by handler

    // The type of another member that `symbol` of `project` is declared as, or null.
    const ForeignType* ForeignTypeOf(std::uint32_t project, SymbolId symbol) const;
    // The Event of another member that `handler` of `project` handles, or null.
    const ForeignHandler* ForeignHandlerOf(std::uint32_t project, SymbolId handler) const;
};

bool IsGroupPath(std::string_view path);  // a .vbg file

GroupModel BuildGroupModel(FileSystem& fs, const std::string& groupPath, const ModelOptions& options = {});

}  // namespace pellorin::model
