#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/GroupModel.h"
#include "model/TypeNames.h"
#include "model/ValueTypes.h"

namespace pellorin::model {

// What an expression of a member's code is known to be, in the member `project` whose symbol it
// names: an object of a class another member exposes, and on along a chain there.
struct MemberValue {
    std::uint32_t project = 0;  // an index in GroupModel::projects
    Value value;

    bool Known() const { return value.Known(); }
};

// The steps of member chains across the projects of a group: each member's own declared types,
// and the declarations whose type another member exposes (GroupModel::foreignTypes).
class GroupValues {
public:
    explicit GroupValues(const GroupModel& group);
    GroupValues(const GroupValues&) = delete;
    GroupValues& operator=(const GroupValues&) = delete;

    // What naming `symbol` of `project` gives, as it is or with "(" after it (`indexed`).
    MemberValue ValueOf(std::uint32_t project, SymbolId symbol, bool indexed) const;
    // A value of the type `type` of `project`, as New makes it.
    MemberValue InstanceOf(std::uint32_t project, SymbolId type) const;
    // The Public member named `key` of `value`, as another member's code reaches it, or kNoSymbol.
    SymbolId MemberOf(const MemberValue& value, const std::string& key) const;

private:
    const GroupModel& group_;
    std::vector<TypeNames> names_;
    std::vector<ValueTypes> values_;  // each refers to its project's names_
};

}  // namespace pellorin::model
