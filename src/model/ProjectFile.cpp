#include "model/ProjectFile.h"

#include <array>
#include <charconv>

#include "model/DesignerHeader.h"
#include "model/Names.h"

namespace pellorin::model {

namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

struct EntryKey {
    std::string_view key;
    EntryKind kind;
    bool named;  // "Key=Name; path"
};

constexpr std::array kEntryKeys{
    EntryKey{"Form", EntryKind::Form, false},
    EntryKey{"Module", EntryKind::Module, true},
    EntryKey{"Class", EntryKind::Class, true},
    EntryKey{"UserControl", EntryKind::UserControl, false},
    EntryKey{"PropertyPage", EntryKind::PropertyPage, false},
    EntryKey{"UserDocument", EntryKind::UserDocument, false},
    EntryKey{"Designer", EntryKind::Designer, false},
};

const EntryKey* EntryKeyNamed(std::string_view key) {
    for (const EntryKey& entry : kEntryKeys) {
        if (EqualsIgnoringAsciiCase(entry.key, key)) return &entry;
    }
    return nullptr;
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view ending) {
    return text.size() >= ending.size() && EqualsIgnoringAsciiCase(text.substr(text.size() - ending.size()), ending);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

bool StartsWithProjectMark(std::string_view value) { return value.size() >= 3 && value.substr(0, 3) == "*\\A"; }

ProjectReference ReadReference(std::string_view value, bool component) {
    ProjectReference reference;
    reference.text = std::string(value);
    if (StartsWithProjectMark(value)) {
        reference.isProject = true;
        reference.path = std::string(value.substr(3));
        return reference;
    }
    const std::size_t semicolon = component ? value.find(';') : std::string_view::npos;
    const std::vector<std::string_view> parts = Split(Trim(value.substr(0, semicolon)), '#');
    const std::size_t brace = parts[0].find('{');
    if (brace != std::string_view::npos) reference.guid = std::string(parts[0].substr(brace));
    if (parts.size() > 1) reference.version = std::string(parts[1]);
    if (component) {
        if (semicolon != std::string_view::npos) reference.path = std::string(Trim(value.substr(semicolon + 1)));
        return reference;
    }
    if (parts.size() > 3) reference.path = std::string(parts[3]);
    if (parts.size() > 4) reference.description = std::string(parts[4]);
    return reference;
}

bool IsVbpFormat(const SourceText& text) {
    for (std::size_t n = 1; n <= text.LineCount(); ++n) {
        const std::string_view line = Trim(text.Line(n));
        const std::size_t equals = line.find('=');
        if (equals != std::string_view::npos && EntryKeyNamed(Trim(line.substr(0, equals)))) return true;
    }
    return false;
}

class ProjectReader {
public:
    explicit ProjectReader(const SourceText& text) : text_(text) {
        project_.format = IsVbpFormat(text) ? ProjectFormat::Vbp : ProjectFormat::Vb3;
    }

    ProjectFile Read() {
        for (std::size_t n = 1; n <= text_.LineCount(); ++n) Line(n, Trim(text_.Line(n)));
        return std::move(project_);
    }

private:
    void Line(std::size_t number, std::string_view line) {
        if (line.empty()) return;
        if (line.front() == '[' && line.back() == ']') {
            section_ = std::string(line.substr(1, line.size() - 2));
            return;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            if (project_.format == ProjectFormat::Vb3 && section_.empty()) BareLine(number, line);
            return;
        }
        const std::string_view key = Trim(line.substr(0, equals));
        const std::string_view value = Trim(line.substr(equals + 1));
        project_.settings.push_back({section_, std::string(key), std::string(value)});
        if (!section_.empty()) return;
        if (EqualsIgnoringAsciiCase(key, "Reference")) {
            project_.references.push_back(ReadReference(value, false));
        } else if (EqualsIgnoringAsciiCase(key, "Object")) {
            project_.components.push_back(ReadReference(value, true));
        } else if (project_.format == ProjectFormat::Vbp) {
            if (const EntryKey* entry = EntryKeyNamed(key)) Entry(number, *entry, value);
        }
    }

    // VB3 lists its files one a line: .FRM forms, .BAS and .TXT modules, .VBX custom controls.
    void BareLine(std::size_t number, std::string_view line) {
        const auto line32 = static_cast<std::uint32_t>(number);
        if (EndsWithIgnoringCase(line, ".FRM")) {
            project_.entries.push_back({EntryKind::Form, {}, std::string(line), line32});
        } else if (EndsWithIgnoringCase(line, ".BAS") || EndsWithIgnoringCase(line, ".TXT")) {
            project_.entries.push_back({EntryKind::Module, {}, std::string(line), line32});
        } else if (EndsWithIgnoringCase(line, ".VBX")) {
            ProjectReference component;
            component.text = std::string(line);
            component.path = std::string(line);
            project_.components.push_back(std::move(component));
        }
    }

    void Entry(std::size_t number, const EntryKey& entry, std::string_view value) {
        std::string key;
        std::string_view path = value;
        const std::size_t semicolon = value.find(';');
        if (entry.named && semicolon != std::string_view::npos) {
            key = std::string(Trim(value.substr(0, semicolon)));
            path = Trim(value.substr(semicolon + 1));
        }
        if (path.empty()) return;
        project_.entries.push_back({entry.kind, std::move(key), std::string(path), static_cast<std::uint32_t>(number)});
    }

    const SourceText& text_;
    ProjectFile project_;
    std::string section_;
};

}  // namespace

const char* EntryKindName(EntryKind kind) {
    switch (kind) {
    case EntryKind::Form: return "form";
    case EntryKind::Module: return "module";
    case EntryKind::Class: return "class";
    case EntryKind::UserControl: return "usercontrol";
    case EntryKind::PropertyPage: return "propertypage";
    case EntryKind::UserDocument: return "userdocument";
    case EntryKind::Designer: return "designer";
    }
    return "";
}

std::string ProjectFile::Setting(std::string_view key) const {
    for (const ProjectSetting& setting : settings) {
        if (setting.section.empty() && EqualsIgnoringAsciiCase(setting.key, key)) return Unquoted(setting.value);
    }
    return {};
}

std::optional<int> ProjectFile::Number(std::string_view key) const {
    const std::string text = Setting(key);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || text.empty()) return std::nullopt;
    return value;
}

ProjectFile ParseProjectFile(const SourceText& text) { return ProjectReader(text).Read(); }

GroupFile ParseGroupFile(const SourceText& text) {
    GroupFile group;
    for (std::size_t n = 1; n <= text.LineCount(); ++n) {
        const std::string_view line = Trim(text.Line(n));
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            if (group.version.empty() && EqualsIgnoringAsciiCase(line.substr(0, 7), "VBGROUP")) {
                group.version = std::string(Trim(line.substr(7)));
            }
            continue;
        }
        const std::string_view key = Trim(line.substr(0, equals));
        const std::string_view value = Trim(line.substr(equals + 1));
        const bool startup = EqualsIgnoringAsciiCase(key, "StartupProject");
        if (!startup && !EqualsIgnoringAsciiCase(key, "Project")) continue;
        if (startup) group.startup = group.projects.size();
        group.projects.emplace_back(value);
    }
    return group;
}

}  // namespace pellorin::model
