#include <string>

#include "platform/CapacityCounter.h"
#include "platform/VbString.h"
#include "project/ReadProject.h"

namespace pellorin {

namespace {

// A project line twice: as the rules read it (trimmed and upper-cased) and as the user wrote
// it (trimmed only), so that what is left out can be named in the user's spelling.
struct ProjectLine {
    std::string_view rule;
    std::string_view written;

    // The part of the written line that stands where `part` of the rule's line stands.
    std::string_view Written(std::string_view part) const {
        if (part.empty()) return {};
        return written.substr(static_cast<size_t>(part.data() - rule.data()), part.size());
    }
};

struct ProjectTables {
    CapacityCounter forms{ConversionContext::kMaxForms, "You've reached the max. no of forms (200)", "Max. Forms"};
    CapacityCounter modules{ConversionContext::kMaxModules, "You've reached the max. no of modules (50)",
                            "Max. Modules"};

    void AddForm(ConversionContext& ctx, Display& display, const ProjectLine& line, std::string_view entry) {
        forms.Store(display, line.Written(entry), [&](int row) { ctx.FormTable[row][1] = entry; });
    }
    void AddModule(ConversionContext& ctx, Display& display, const ProjectLine& line, std::string_view entry) {
        modules.Store(display, line.Written(entry), [&](int row) { ctx.ModuleTable[row] = entry; });
    }
};

// A .MAK file lists one file a line; ".BAS" is tested first, so a line naming both is a module.
void ReadMakLine(ConversionContext& ctx, Display& display, ProjectTables& tables, const ProjectLine& line) {
    if (vb::InStr(line.rule, ".BAS") != 0) {
        tables.AddModule(ctx, display, line, line.rule);
    } else if (vb::InStr(line.rule, ".FRM") != 0) {
        tables.AddForm(ctx, display, line, line.rule);
    }
}

// A .VBP file has "FORM=file" and "MODULE=name; file" lines among its settings. The form entry
// keeps whatever follows the "=", spaces included.
void ReadVbpLine(ConversionContext& ctx, Display& display, ProjectTables& tables, const ProjectLine& line) {
    const std::string_view text = line.rule;
    const int length = static_cast<int>(text.size());
    if (vb::Left(text, 5) == "FORM=") {
        tables.AddForm(ctx, display, line, vb::Mid(text, 6, length - 5));
    } else if (vb::Left(text, 7) == "MODULE=") {
        const std::string_view rest = vb::Trim(vb::Mid(text, 8, length - 7));
        const int semicolon = vb::InStr(rest, ";");
        const int restLength = static_cast<int>(rest.size());
        tables.AddModule(ctx, display, line, vb::Trim(vb::Mid(rest, semicolon + 1, restLength - semicolon)));
    }
}

}  // namespace

void ReadProjectFile(ConversionContext& ctx, Host& host, StepLog& log) {
    auto project = host.fs.OpenRead(ctx.SourcePath);
    ProjectTables tables;
    std::string raw;
    while (!project->AtEnd()) {
        project->ReadLine(raw);
        const std::string_view written = vb::Trim(raw);
        const std::string rule = vb::UCase(written);
        const ProjectLine line{rule, written};
        if (ctx.ProjectVersion == 3) {
            ReadMakLine(ctx, host.display, tables, line);
        } else {
            ReadVbpLine(ctx, host.display, tables, line);
        }
    }
    ctx.FormCount = static_cast<std::int16_t>(tables.forms.Count());
    ctx.ModuleCount = tables.modules.Count();
    host.display.SetVisible(Control::Text1, true);
    host.display.SetVisible(Control::Text2, true);
    host.display.SetText(Control::Text1, "  Number of files in project file        = " + vb::Str(ctx.FormCount));
    host.display.SetText(Control::Text2, "  Number of modules in project file = " + vb::Str(ctx.ModuleCount));
    host.display.ProcessEvents();
    for (const std::string& line : {tables.forms.LeftOut("form", "forms", "", "converted"),
                                    tables.modules.LeftOut("module", "modules", "", "converted")}) {
        if (!line.empty()) log.AddLeftOut(line);
    }
}

}  // namespace pellorin
