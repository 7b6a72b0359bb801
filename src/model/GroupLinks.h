#pragma once

#include "model/GroupModel.h"

namespace pellorin::model {

// Fills group.crossReferences: in each member that refers to another member (Reference=*\A or
// Object=*\A), a name its own resolution left unlinked is looked up among what that member
// exposes, as the compiler would reach a referenced library after the project's own names:
// its exposed classes and user controls (VB_Exposed), alone or as Member.Class, the Public
// members of its global classes (VB_GlobalNameSpace), and the Public Types, Enums and enum
// members of its exposed files. A name more than one referenced member exposes stays unlinked.
void LinkGroupMembers(GroupModel& group);

}  // namespace pellorin::model
