#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/SourceText.h"

namespace pellorin::model {

enum class EntryKind : std::uint8_t { Form, Module, Class, UserControl, PropertyPage, UserDocument, Designer };

const char* EntryKindName(EntryKind kind);  // "form", "module", "class", "usercontrol", ...

// One source file the project lists.
struct ProjectEntry {
    EntryKind kind;
    std::string key;   // the name before ";" of Module= and Class= lines, empty otherwise
    std::string path;  // as listed, relative to the project's directory
    std::uint32_t line;
};

// A Reference= line: a type library (*\G{GUID}#version#lcid#path#description) or another
// project (*\Apath); or an Object= line: a component ({GUID}#version#lcid; FILE.OCX), a VB3
// .VBX line, or a user control project of the same group (*\Apath).
struct ProjectReference {
    std::string text;  // as written
    std::string guid;
    std::string version;
    std::string path;  // the library's or the project's path; a component's file
    std::string description;
    bool isProject = false;
};

struct ProjectSetting {
    std::string section;  // "" before the first [Section] line
    std::string key;
    std::string value;  // as written, quotes included
};

enum class ProjectFormat : std::uint8_t {
    Vb3,  // one file a line, settings as Key=Value
    Vbp,  // Form=, Module=, Class= ... lines; also a .MAK that holds them
};

struct ProjectFile {
    ProjectFormat format = ProjectFormat::Vbp;
    std::vector<ProjectEntry> entries;
    std::vector<ProjectReference> references;
    std::vector<ProjectReference> components;
    std::vector<ProjectSetting> settings;  // every Key=Value line, in order

    // The value of the first Key= line before any [Section], without quotes; empty when absent.
    std::string Setting(std::string_view key) const;
    std::string Name() const { return Setting("Name"); }
    std::string Title() const { return Setting("Title"); }
    std::string Type() const { return Setting("Type"); }        // Exe, OleDll, OleExe, Control
    std::string Startup() const { return Setting("Startup"); }  // a form's name, "Sub Main" or "(None)"
    std::optional<int> MajorVersion() const { return Number("MajorVer"); }
    std::optional<int> MinorVersion() const { return Number("MinorVer"); }
    std::optional<int> RevisionVersion() const { return Number("RevisionVer"); }

private:
    std::optional<int> Number(std::string_view key) const;
};

ProjectFile ParseProjectFile(const SourceText& text);

// A VB5/6 group file: the projects it builds together.
struct GroupFile {
    std::string version;                // "5.0"
    std::vector<std::string> projects;  // as listed, relative to the group's directory
    std::optional<std::size_t> startup; // which of `projects` is StartupProject=
};

GroupFile ParseGroupFile(const SourceText& text);

}  // namespace pellorin::model
