#include "pages/RenderPage.h"

#include "pages/PageFrame.h"
#include "platform/VbString.h"
#include "run/Html.h"
#include "run/PassDisplay.h"

namespace pellorin {

namespace {

constexpr std::string_view kTabDots = ".......";
constexpr std::string_view kGreen = "<FONT COLOR=\"00AA00\">";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

struct PageTitles {
    std::string title;
    std::string heading;
};

PageTitles TitlesOf(const ConversionContext& ctx) {
    if (ctx.FileKind == "FRM") {
        const std::string name = EscapeHtml(ctx.FormTable[ctx.FileIndex][2]);
        return {name, EscapeHtml(ctx.FormTable[ctx.FileIndex][1]) + " - " + name};
    }
    const std::string file = EscapeHtml(ctx.ModuleTable[ctx.FileIndex]);
    return {file, file};
}

// Characters `from` to `to` of the line, each judged by the one before it in the line: after a
// blank, a space is a dot and a tab seven; a tab that begins the line is seven dots. Runs that
// stay as they are go out at once.
void RenderWhitespace(std::string_view line, std::size_t from, std::size_t to, TextWriter& out) {
    std::size_t run = from;
    const auto dot = [&](std::size_t i) {
        out.Write(line.substr(run, i - run));
        out.Write(line[i] == ' ' ? std::string_view(".") : kTabDots);
        run = i + 1;
    };
    std::size_t i = from;
    if (i == 0 && i < to) {
        if (line[0] == '\t') dot(0);
        ++i;
    }
    for (; i < to; ++i) {
        if (IsBlank(line[i]) && IsBlank(line[i - 1])) dot(i);
    }
    out.Write(line.substr(run, to - run));
}

}  // namespace

void RenderLine(std::string_view line, TextWriter& out) {
    const std::string_view trimmed = vb::Trim(line);
    if (trimmed.empty() || trimmed.back() == '\t') {
        out.Write("<BR>");
        return;
    }
    // Dots stand only for blanks, so the first apostrophe of the rendered line is the line's,
    // and the character before it is the line's too unless that is a blank.
    const size_t quote = line.find('\'');
    const bool inString = quote != std::string_view::npos && quote > 0 && (line[quote - 1] == '"' || line[quote - 1] == '=');
    if (quote == std::string_view::npos || inString) {
        RenderWhitespace(line, 0, line.size(), out);
    } else {
        RenderWhitespace(line, 0, quote, out);
        out.Write(kGreen);
        RenderWhitespace(line, quote, line.size(), out);
        out.Write("</FONT>");
    }
    out.Write("<BR>");
}

void RenderPage(ConversionContext& ctx, Host& host) {
    auto input = host.fs.OpenRead(ctx.TempPath);
    auto page = host.fs.OpenWrite(ctx.PagePath);
    PassDisplay progress(ctx, host.display, *input);
    int lines = 0;
    const auto begin = [&] {
        const PageTitles titles = TitlesOf(ctx);
        WritePageHeader(*page, host.pageClock, ctx.ProgramVersion, titles.title, titles.heading,
                        FrameOrder::BodyThenCode, ctx.Charset);
        page->WriteLine("<BR>");
    };
    ForEachLine(*input, progress, [&](int number, std::string_view line) {
        lines = number;
        if (number == 1) begin();
        if (number <= 2) {
            page->Write(line);
            page->WriteLine("<BR>");
        } else {
            RenderLine(line, *page);
            page->EndLine();
        }
    });
    if (lines == 0) begin();
    WritePageFooter(*page, host.pageClock, ctx.ProgramVersion);
    page->Close();
}

}  // namespace pellorin
