#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "model/ProjectModel.h"

namespace pellorin::analysis::testing {

struct ProjectSource {
    std::string path;  // under /p/, as the project file lists it
    std::vector<std::string> lines;
};

// The model of a project in memory: /p/P.vbp with `settings` lines first, then one entry line per
// source (Form=, Module=Name; , Class=Name; , UserControl= by the path's extension).
model::ProjectModel ModelOf(const std::vector<std::string>& settings, const std::vector<ProjectSource>& sources);

// A form file: the VB5 header of a form `name` holding `controls` (each a "Type Name" or
// "Type Name Index"), then the code lines.
ProjectSource Form(const std::string& name, std::initializer_list<std::string_view> controls,
                   std::initializer_list<std::string_view> code);
ProjectSource Module(const std::string& name, std::initializer_list<std::string_view> code);
// A class; `exposed` is its VB_Exposed attribute.
ProjectSource Class(const std::string& name, std::initializer_list<std::string_view> code, bool exposed = true);

}  // namespace pellorin::analysis::testing
