/*
 * Finds what a name yields across the projects of a group, with one ValueTypes per project in the
 * group's order, so that one index selects both. A result carries the index of the project its
 * value belongs to, and MemberOf goes on from there. The group is held by reference and must
 * outlive this object.
 */
#include "model/GroupValues.h"

#include "model/Names.h"

namespace pellorin::model {

GroupValues::GroupValues(const GroupModel& group) : group_(group) {
    names_.reserve(group.projects.size());  // values_ refer to them: no reallocation
    for (const ProjectModel& project : group.projects) {
        const TypeNames& names = names_.emplace_back(project.symbols, project.tables, NameKey(project.Name()));
        values_.emplace_back(project.files, project.symbols, project.tables, names);
    }
}

MemberValue GroupValues::ValueOf(std::uint32_t project, SymbolId symbol, bool indexed) const {
    const MemberValue own{project, values_[project].ValueOf(symbol, indexed)};
    // The project's own answer wins; the foreign type is consulted only when that is unknown.
    if (own.Known()) return own;
    const ForeignType* foreign = group_.ForeignTypeOf(project, symbol);
    if (foreign == nullptr || !NamesItsType(group_.projects[project].symbols[symbol], indexed)) return {};
    return InstanceOf(foreign->project, foreign->type);
}

MemberValue GroupValues::InstanceOf(std::uint32_t project, SymbolId type) const {
    return {project, values_[project].InstanceOf(type)};
}

SymbolId GroupValues::MemberOf(const MemberValue& value, const std::string& key) const {
    return values_[value.project].MemberOf(value.value, key, nullptr, false);
}

}  // namespace pellorin::model
