#include <string>

#include "layout/FormLayout.h"
#include "platform/VbString.h"
#include "run/Html.h"
#include "run/LinkPieces.h"
#include "run/PassDisplay.h"

namespace pellorin {

namespace {

// Where an object's name starts and how its event links are indented; no name when the
// line's formula comes out negative.
struct ObjectName {
    std::string_view name;
    int indent = 0;
    bool found = false;
};

// The name after a type keyword found at `at`, running to the line's second-last character:
// object lines end in one space after the name.
ObjectName AfterKeyword(std::string_view line, int at, int keywordLength, int indent) {
    const int length = static_cast<int>(line.size()) - at - keywordLength;
    if (length < 0) return {};
    return {vb::Mid(line, at + keywordLength, length), indent, true};
}

// The name between the last space before the line's last character and that character.
ObjectName BeforeLastSpace(std::string_view line) {
    const int length = static_cast<int>(line.size());
    for (int s = length - 1; s >= 1; --s) {
        if (line[s - 1] == ' ') return {vb::Trim(vb::Mid(line, s, length - s)), s, true};
    }
    return {};
}

ObjectName ControlName(std::string_view line) {
    // A keyword found only at the very end of the line belongs to the name (a label called
    // lblMenu), so such a line is read by its last space instead.
    if (const int c = vb::InStr(line, "CommandButton ")) {
        const ObjectName button = AfterKeyword(line, c, 14, c + 13);
        return button.found ? button : BeforeLastSpace(line);
    }
    if (const int m = vb::InStr(line, "Menu ")) {
        const ObjectName menu = AfterKeyword(line, m, 5, m + 4);
        return menu.found ? menu : BeforeLastSpace(line);
    }
    return BeforeLastSpace(line);
}

// The form's listing page, as its layout page links to it.
std::string ListingLink(const ConversionContext& ctx) {
    return LinkBase(ctx, FormPage(ctx.FileIndex)) + LinkTarget(ctx, ListingPage(ctx.SourceBase));
}

void WriteEventLinks(const ConversionContext& ctx, const LocalProcedures& local, std::string_view key, int indent,
                     TextWriter& out) {
    const std::string lowerKey = vb::LCase(key);
    const std::string page = ListingLink(ctx) + "#";
    std::string line;
    for (const std::string& sub : local.subs) {
        if (vb::LCase(sub).find(lowerKey) == std::string::npos) continue;
        const std::string name = EscapeHtml(sub);
        line.assign(static_cast<size_t>(indent), ' ');
        AppendLink(line, page + name, name);
        out.WriteLine(line);
    }
}

}  // namespace

void LinkLayoutLine(const ConversionContext& ctx, const LocalProcedures& local, int number, std::string_view line,
                    TextWriter& out) {
    if (number == 2) {
        // The form's own line: its name links to the form's listing page.
        const int f = vb::InStr(line, "Form");
        const int length = static_cast<int>(line.size()) - f - 5;
        if (length < 0) {
            out.WriteLine(EscapeHtml(line));
            return;
        }
        std::string written = EscapeHtml(vb::Left(line, f + 4));
        AppendLink(written, ListingLink(ctx), EscapeHtml(vb::Mid(line, f + 5, length)));
        out.WriteLine(written);
        WriteEventLinks(ctx, local, "Form_", f, out);
        return;
    }
    WriteEscaped(out, line);
    out.EndLine();
    if (number == 1) return;
    const ObjectName control = ControlName(line);
    if (control.found) WriteEventLinks(ctx, local, std::string(control.name) + "_", control.indent, out);
}

void LinkFormControls(ConversionContext& ctx, Host& host, const LocalProcedures& local) {
    ctx.PhaseText = "Phase 5...";
    auto extract = host.fs.OpenRead(ctx.PagePath);
    auto linked = host.fs.OpenWrite(ctx.TempPath);
    PassDisplay progress(ctx, host.display, *extract);
    ForEachLine(*extract, progress,
                [&](int number, std::string_view line) { LinkLayoutLine(ctx, local, number, line, *linked); });
    progress.Finish();
    host.display.SetText(Control::txtMessage, "");
    linked->Close();
}

}  // namespace pellorin
