#include "pages/CrossReferencePages.h"

#include <string>

#include "pages/PageFrame.h"
#include "platform/RunTimeError.h"
#include "platform/VbString.h"
#include "run/Html.h"
#include "run/LinkPieces.h"

namespace pellorin {

namespace {

constexpr std::string_view kIndent = "........";

const std::string& ModuleFile(const ConversionContext& ctx, long module) {
    if (module < 0 || module > ConversionContext::kMaxModules) {
        throw RunTimeError(ErrorCode::SubscriptOutOfRange, "module " + vb::Digits(module));
    }
    return ctx.ModuleTable[static_cast<size_t>(module)];
}

// The start of links on the cross-reference pages, which lie in the output directory itself.
std::string Base(const ConversionContext& ctx) { return LinkBase(ctx, "0.htm"); }

// A cross-reference page: opened, framed and closed around what `body` writes.
template <class Body>
void WritePage(const ConversionContext& ctx, Host& host, std::string_view file, std::string_view title,
               std::string_view heading, Body&& body) {
    auto page = host.fs.OpenWrite(host.naming.FilePath(ctx.OutDir + std::string(file)));
    WritePageHeader(*page, host.pageClock, ctx.ProgramVersion, title, heading, FrameOrder::CodeThenBody,
                    ctx.Charset);
    body(*page);
    WritePageFooter(*page, host.pageClock, ctx.ProgramVersion);
    page->Close();
}

// One line of the form `before` + link + `after`.
std::string LinkLine(std::string_view before, std::string_view href, std::string_view text, std::string_view after) {
    std::string line(before);
    AppendLink(line, href, text);
    line += after;
    return line;
}

// The block of one global procedure: its link, then a line for each form recorded in its
// slots, up to the next free slot and never past the last.
template <class Slots>
void WriteProcedureBlock(const ConversionContext& ctx, TextWriter& page, const std::string& name,
                         const std::string& module, const Slots& forms, int procedure, int next) {
    const std::string shownName = EscapeHtml(name);
    bool started = false;
    for (int slot = 1; slot <= next && slot <= ConversionContext::kRefSlots; ++slot) {
        const int form = forms[slot][procedure];
        if (form == 0) continue;
        if (!started) {
            page.WriteLine("<BR>");
            const std::string& moduleFile = ModuleFile(ctx, vb::Val(module));
            page.WriteLine(LinkLine("", Base(ctx) + ModulePage(module) + "#" + shownName, shownName,
                                    " (" + EscapeHtml(moduleFile) + ")<BR>"));
            started = true;
        }
        page.WriteLine(LinkLine(kIndent, Base(ctx) + FormPage(form), EscapeHtml(ctx.FormTable[form][1]), "<BR>"));
    }
}

}  // namespace

void WriteGlobalReferencesPage(const ConversionContext& ctx, Host& host) {
    const std::string_view title = "GLOBAL Procedures/Functions Referenced By...";
    WritePage(ctx, host, "x1.htm", title, title, [&](TextWriter& page) {
        for (int s = 1; s <= ctx.GlobalSubCount; ++s) {
            const auto& sub = ctx.GlobalSubTable[s];
            WriteProcedureBlock(ctx, page, sub.name, vb::Digits(sub.module), ctx.SubRefForms, s, ctx.SubRefNext[s]);
        }
        for (int g = 1; g <= ctx.GlobalFunctionCount; ++g) {
            const auto& function = ctx.GlobalFunctionTable[g];
            WriteProcedureBlock(ctx, page, function.name, std::string(vb::Trim(function.module)),
                                ctx.FunctionRefForms, g, ctx.FunctionRefNext[g]);
        }
    });
}

void WriteCalledByPage(const ConversionContext& ctx, Host& host) {
    WritePage(ctx, host, "x2.htm", " Procedures/Functions Called By...", "Procedures/Functions Called By...",
              [&](TextWriter& page) {
                  // Forms above 100 have no column in the call tables.
                  for (int f = 1; f <= ctx.FormCount && f <= ConversionContext::kCallFiles; ++f) {
                      const std::string& file = ctx.FormTable[f][1];
                      for (int k = 1; k <= ConversionContext::kCallNames; ++k) {
                          const std::string& name = ctx.CallNames[k][f];
                          if (name.empty()) break;
                          const int module = ctx.CallModules[k][f];
                          const std::string label = module == 0 ? "LOCAL" : ModuleFile(ctx, module);
                          if (k == 1) {
                              page.WriteLine("<BR>");
                              page.WriteLine(LinkLine("", Base(ctx) + FormPage(f), EscapeHtml(file), "<BR>"));
                          }
                          // The label decides the target: "LOCAL" rows point into the form's own listing.
                          const std::string target = label == "LOCAL"
                                                         ? LinkTarget(ctx, ListingPage(ctx.FormListingBase[f]))
                                                         : ModulePage(vb::Digits(module));
                          // The names were recorded from the escaped lines of the listing: they are
                          // page text already, as in the anchors they point at.
                          page.WriteLine(LinkLine(kIndent, Base(ctx) + target + "#" + name, name,
                                                  " (" + EscapeHtml(label) + ")<BR>"));
                      }
                  }
              });
}

void WriteProjectIndexPage(const ConversionContext& ctx, Host& host) {
    const std::string name = EscapeHtml(vb::UCase(ctx.ProjectFileName));
    WritePage(ctx, host, "0.htm", " PROJECT " + name, " Project Name - " + name, [&](TextWriter& page) {
        const auto entry = [&](std::string_view number, std::string_view target, std::string_view text) {
            page.WriteLine(LinkLine("<FONT FACE=\"ARIAL\" SIZE=\"5\"> " + std::string(number) + ". ",
                                    Base(ctx) + std::string(target), text, "</FONT><BR>"));
        };
        page.WriteLine("<BR>");
        entry("1", "1.htm", " Startup Form");
        page.WriteLine("<BR>");
        entry("2", "x1.htm", " Global Procedures/Functions Referenced By...");
        page.WriteLine("<BR>");
        entry("3", "x2.htm", " Procedures/Functions Called By...");
        page.WriteLine("<BR>");
    });
}

void WriteCrossReferencePages(ConversionContext& ctx, Host& host) {
    WriteGlobalReferencesPage(ctx, host);
    WriteCalledByPage(ctx, host);
    WriteProjectIndexPage(ctx, host);
}

}  // namespace pellorin
