#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "linker/LocalProcedures.h"
#include "linker/NameFinder.h"
#include "linker/ProjectNames.h"
#include "run/ConversionContext.h"

namespace pellorin {

// What linking one line asks to be recorded in the call and reference tables.
struct LineRecord {
    bool call = false;
    std::string callName;
    int callModule = 0;         // 0: a procedure of the file itself
    int subReference = 0;       // GlobalSubTable row, 0 for none
    int functionReference = 0;  // GlobalFunctionTable row, 0 for none
};

// The chain of line steps of the linking pass, over the names of one file and of the project.
// Linking a line is a pure function of the escaped line and these names.
class LineLinker {
public:
    LineLinker(const ConversionContext& ctx, const LocalProcedures& local, const ProjectNames& names);

    // `escaped` is a source line after HTML escaping. Gives the line to write: `escaped` itself
    // when no step changes it, otherwise `out`, where the steps build it.
    std::string_view Link(std::string_view escaped, std::string& out, LineRecord& record);

    // Whether the line, given as read (not escaped), is sure to be written escaped and
    // unchanged and to record nothing: no keyword of a step, no name, no Sub's length. A long
    // line that passes is written without linking, and so without its escaped copy.
    bool LeavesAsItIs(std::string_view source) const;

private:
    struct Line;

    bool BareLocalSubCall(const Line& line, std::string& out, LineRecord& record) const;
    enum class Lookup { Accepted, NotFound, Quoted };
    Lookup LocalFunctionReference(const Line& line, std::string& out, LineRecord& record) const;
    Lookup GlobalFunctionReference(const Line& line, std::string& out, LineRecord& record) const;
    bool SubDefinition(const Line& line, std::string& out) const;
    bool FunctionDefinition(const Line& line, std::string& out) const;
    bool CommandButtonLine(const Line& line, std::string& out) const;
    bool FormShow(const Line& line, std::string& out) const;
    bool FormLoad(const Line& line, std::string& out) const;
    bool CallStatement(const Line& line, std::string& out, LineRecord& record) const;

    void AppendFunctionLink(const Line& line, int position, std::string_view name, std::string_view href,
                            int module, std::string& out, LineRecord& record) const;
    int FormNamed(std::string_view name) const;

    const ConversionContext& ctx_;
    const LocalProcedures& local_;
    const ProjectNames& names_;
    std::string linkBase_;  // the start of links to the other pages, from this file's listing page
    std::unordered_map<std::string, int> localSubs_;  // lower-case name: first position in the list
    std::size_t longestLocalSub_ = 0;
    NameFinder localFunctions_;
    mutable std::string key_;
};

}  // namespace pellorin
