#include <string>

#include "driver/CapacityCounter.h"
#include "platform/VbString.h"
#include "project/ReadProject.h"

namespace pellorin {

namespace {

struct ProjectTables {
    CapacityCounter forms{ConversionContext::kMaxForms, "You've reached the max. no of forms (200)", "Max. Forms"};
    CapacityCounter modules{ConversionContext::kMaxModules, "You've reached the max. no of modules (50)",
                            "Max. Modules"};

    void AddForm(ConversionContext& ctx, Display& display, std::string_view entry) {
        forms.Store(display, [&](int row) { ctx.FormTable[row][1] = entry; });
    }
    void AddModule(ConversionContext& ctx, Display& display, std::string_view entry) {
        modules.Store(display, [&](int row) { ctx.ModuleTable[row] = entry; });
    }
};

// A .MAK file lists one file a line; ".BAS" is tested first, so a line naming both is a module.
void ReadMakLine(ConversionContext& ctx, Display& display, ProjectTables& tables, std::string_view line) {
    if (vb::InStr(line, ".BAS") != 0) {
        tables.AddModule(ctx, display, line);
    } else if (vb::InStr(line, ".FRM") != 0) {
        tables.AddForm(ctx, display, line);
    }
}

// A .VBP file has "FORM=file" and "MODULE=name; file" lines among its settings. The form entry
// keeps whatever follows the "=", spaces included.
void ReadVbpLine(ConversionContext& ctx, Display& display, ProjectTables& tables, std::string_view line) {
    const int length = static_cast<int>(line.size());
    if (vb::Left(line, 5) == "FORM=") {
        tables.AddForm(ctx, display, vb::Mid(line, 6, length - 5));
    } else if (vb::Left(line, 7) == "MODULE=") {
        const std::string_view rest = vb::Trim(vb::Mid(line, 8, length - 7));
        const int semicolon = vb::InStr(rest, ";");
        const int restLength = static_cast<int>(rest.size());
        tables.AddModule(ctx, display, vb::Trim(vb::Mid(rest, semicolon + 1, restLength - semicolon)));
    }
}

}  // namespace

void ReadProjectFile(ConversionContext& ctx, Host& host) {
    auto project = host.fs.OpenRead(ctx.SourcePath);
    ProjectTables tables;
    std::string raw;
    while (!project->AtEnd()) {
        project->ReadLine(raw);
        const std::string line = vb::UCase(vb::Trim(raw));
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
}

}  // namespace pellorin
