#include "pages/RenderPage.h"

#include "pages/Html.h"
#include "pages/PageFrame.h"
#include "pages/PassDisplay.h"
#include "platform/VbString.h"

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

}  // namespace

void RenderWhitespace(std::string_view line, std::string& rendered) {
    rendered.clear();
    const std::string_view trimmed = vb::Trim(line);
    if (trimmed.empty() || trimmed.back() == '\t') return;
    if (line[0] == '\t') {
        rendered += kTabDots;
    } else {
        rendered += line[0];
    }
    // Runs of characters that stay as they are go over at once.
    std::size_t run = 1;
    for (size_t i = 1; i < line.size(); ++i) {
        const char c = line[i];
        if (!IsBlank(c) || !IsBlank(line[i - 1])) continue;
        rendered.append(line.data() + run, i - run);
        if (c == ' ') {
            rendered += '.';
        } else {
            rendered += kTabDots;
        }
        run = i + 1;
    }
    rendered.append(line.data() + run, line.size() - run);
}

void ColourComment(std::string_view rendered, std::string& written) {
    written.clear();
    const size_t quote = rendered.find('\'');
    const bool inString = quote != std::string_view::npos && quote > 0 &&
                          (rendered[quote - 1] == '"' || rendered[quote - 1] == '=');
    if (quote == std::string_view::npos || inString) {
        written += rendered;
    } else {
        written += rendered.substr(0, quote);
        written += kGreen;
        written += rendered.substr(quote);
        written += "</FONT>";
    }
    written += "<BR>";
}

void RenderPage(ConversionContext& ctx, Host& host) {
    auto input = host.fs.OpenRead(ctx.TempPath);
    auto page = host.fs.OpenWrite(ctx.PagePath);
    PassDisplay progress(ctx, host.display, *input);
    std::string first, rendered, written;
    int lines = 0;
    const auto begin = [&] {
        const PageTitles titles = TitlesOf(ctx);
        WritePageHeader(*page, host.pageClock, ctx.ProgramVersion, titles.title, titles.heading,
                        FrameOrder::BodyThenCode);
        page->WriteLine("<BR>");
        if (lines >= 1) page->WriteLine(first + "<BR>");
    };
    ForEachLine(*input, progress, [&](int number, const std::string& line) {
        lines = number;
        if (number == 1) {
            first = line;
        } else if (number == 2) {
            begin();
            page->WriteLine(line + "<BR>");
        } else {
            RenderWhitespace(line, rendered);
            ColourComment(rendered, written);
            page->WriteLine(written);
        }
    });
    // Line 1 waits for line 2 to begin the page; a file without one still gets its header and
    // its line.
    if (lines < 2) begin();
    WritePageFooter(*page, host.pageClock, ctx.ProgramVersion);
    page->Close();
}

}  // namespace pellorin
