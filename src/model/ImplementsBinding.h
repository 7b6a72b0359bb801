#pragma once

#include <string>
#include <vector>

#include "model/ProjectTables.h"
#include "model/SourceFile.h"

namespace pellorin::model {

// For a file whose Implements lines name the classes of `interfaceKeys`: records those classes in
// file.implements and binds each procedure I_Member to I's Member (to I itself when I has none).
void BindImplementations(SourceFile& file, const std::vector<std::string>& interfaceKeys,
                         const std::vector<SourceFile>& files, const ProjectTables& tables, std::vector<Symbol>& symbols);

}  // namespace pellorin::model
