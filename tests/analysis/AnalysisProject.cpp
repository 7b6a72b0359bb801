#include "analysis/AnalysisProject.h"

#include <sstream>

#include "platform/MemoryFileSystem.h"

namespace pellorin::analysis::testing {

namespace {

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\r\n";
    return out;
}

std::string EntryLine(const ProjectSource& source) {
    const std::string extension = source.path.substr(source.path.rfind('.') + 1);
    const std::string stem = source.path.substr(0, source.path.rfind('.'));
    if (extension == "frm") return "Form=" + source.path;
    if (extension == "bas") return "Module=" + stem + "; " + source.path;
    if (extension == "cls") return "Class=" + stem + "; " + source.path;
    return "UserControl=" + source.path;
}

}  // namespace

model::ProjectModel ModelOf(const std::vector<std::string>& settings, const std::vector<ProjectSource>& sources) {
    MemoryFileSystem fs;
    std::vector<std::string> project = settings;
    for (const ProjectSource& source : sources) {
        project.push_back(EntryLine(source));
        fs.AddFile("/p/" + source.path, Joined(source.lines));
    }
    fs.AddFile("/p/P.vbp", Joined(project));
    return model::BuildProjectModel(fs, "/p/P.vbp");
}

ProjectSource Form(const std::string& name, std::initializer_list<std::string_view> controls,
                   std::initializer_list<std::string_view> code) {
    ProjectSource source{name + ".frm", {"VERSION 5.00", "Begin VB.Form " + name + " "}};
    for (std::string_view control : controls) {
        std::istringstream words{std::string(control)};
        std::string type, controlName, index;
        words >> type >> controlName >> index;
        source.lines.push_back("   Begin " + type + " " + controlName + " ");
        if (!index.empty()) source.lines.push_back("      Index           =   " + index);
        source.lines.push_back("   End");
    }
    source.lines.push_back("End");
    source.lines.push_back("Attribute VB_Name = \"" + name + "\"");
    source.lines.insert(source.lines.end(), code.begin(), code.end());
    return source;
}

ProjectSource Module(const std::string& name, std::initializer_list<std::string_view> code) {
    ProjectSource source{name + ".bas", {"Attribute VB_Name = \"" + name + "\""}};
    source.lines.insert(source.lines.end(), code.begin(), code.end());
    return source;
}

ProjectSource Class(const std::string& name, std::initializer_list<std::string_view> code, bool exposed) {
    ProjectSource source{name + ".cls",
                         {"VERSION 1.0 CLASS", "BEGIN", "  MultiUse = -1  'True", "END",
                          "Attribute VB_Name = \"" + name + "\"",
                          std::string("Attribute VB_Exposed = ") + (exposed ? "True" : "False")}};
    source.lines.insert(source.lines.end(), code.begin(), code.end());
    return source;
}

}  // namespace pellorin::analysis::testing
