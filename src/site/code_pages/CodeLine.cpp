#include "site/code_pages/CodeLine.h"

#include <algorithm>

#include "model/TextDecoding.h"
#include "site/skeleton/Html.h"
#include "site/skeleton/InvisibleText.h"

namespace pellorin::site {

namespace {

// Bytes of one line of the file's code page as escaped UTF-8. Most lines are ASCII, or the file's
// own UTF-8, and need no decoding: that is asked once a line.
class LineText {
public:
    LineText(const model::SourceFile& file, std::string_view line)
        : file_(file), decoded_(file.encoding != "utf-8" && model::HasHighBytes(line)) {}

    void Append(std::string& out, std::string_view bytes) const {
        if (decoded_ && model::HasHighBytes(bytes)) {
            AppendMarkingInvisibles(out, model::DecodeToUtf8(bytes, file_.encoding));
        } else {
            AppendMarkingInvisibles(out, bytes);
        }
    }

private:
    const model::SourceFile& file_;
    bool decoded_;
};

void AppendName(std::string& out, const LineText& line, std::string_view text, const NameLink& link) {
    out += link.definition ? "<a class=\"def\" href=\"" : "<a href=\"";
    out += link.href;
    out += '"';
    if (!link.id.empty()) {
        out += " id=\"";
        AppendEscaped(out, link.id);
        out += '"';
    }
    if (!link.title.empty()) {
        out += " title=\"";
        out += link.title;
        out += '"';
    }
    out += '>';
    line.Append(out, text);
    out += "</a>";
}

// The line's element up to its text: its id and its classes. The style sheet numbers the lines of
// a block from the number it starts at, and uses.js makes the number lead to the line: written on
// every line, the number and its link would take more than most lines' code.
void AppendLineStart(std::string& out, std::uint32_t line, std::string_view classes, std::string_view title) {
    out += "<span class=\"";
    out += classes;
    out += "\" id=\"L";
    AppendNumber(out, line);
    out += '"';
    if (!title.empty()) {
        out += " title=\"";
        out += title;
        out += '"';
    }
    out += '>';
}

// A directive whose condition the compiler's constants do not decide here.
constexpr std::string_view kUndecidedTitle = "This condition cannot be worked out here: every branch of it is read";

}  // namespace

void AppendCodeBlockStart(std::string& out, std::uint32_t firstLine) {
    if (firstLine <= 1) {
        out += "<pre class=\"code\">";
        return;
    }
    out += "<pre class=\"code\" style=\"counter-reset:line ";
    AppendNumber(out, firstLine - 1);
    out += "\">";
}

void AppendInactiveLine(std::string& out, const model::SourceFile& file, std::uint32_t line) {
    AppendLineStart(out, line, "line inactive", "Left out by conditional compilation");
    const std::string_view text = file.source.Line(line);
    LineText(file, text).Append(out, text);
    out += "</span>\n";
}

const char* TokenClass(model::TokenKind kind) {
    switch (kind) {
    case model::TokenKind::Keyword: return "k";
    case model::TokenKind::String: return "s";
    case model::TokenKind::Comment: return "c";
    case model::TokenKind::Number: return "n";
    case model::TokenKind::Date: return "d";
    case model::TokenKind::Directive: return "p";
    case model::TokenKind::Label: return "l";
    default: return nullptr;
    }
}

void AppendCodeLine(std::string& out, const model::SourceFile& file, std::uint32_t line,
                    std::span<const NameLink> links) {
    const bool undecided = std::binary_search(file.compiled.undecided.begin(), file.compiled.undecided.end(), line);
    AppendLineStart(out, line, undecided ? "line undecided" : "line", undecided ? kUndecidedTitle : std::string_view());
    const std::string_view text = file.source.Line(line);
    const LineText shown(file, text);
    std::size_t plain = 0;  // the start of the text not yet written, which needs no markup
    std::size_t next = 0;   // the first link not yet written
    for (const model::Token& token : file.source.TokensOf(line)) {
        const std::size_t end = token.begin + token.length;
        while (next < links.size() && links[next].column - 1 < token.begin) ++next;  // not on a token
        const bool linked = next < links.size() && links[next].column - 1 < end;
        const char* kind = linked ? nullptr : TokenClass(token.kind);
        if (!linked && kind == nullptr) continue;
        if (linked) {
            const NameLink& link = links[next++];
            const std::size_t begin = link.column - 1;
            const std::size_t stop = std::min<std::size_t>(begin + link.length, end);
            shown.Append(out, text.substr(plain, begin - plain));
            AppendName(out, shown, text.substr(begin, stop - begin), link);
            plain = stop;
            continue;
        }
        shown.Append(out, text.substr(plain, token.begin - plain));
        out += "<span class=\"";
        out += kind;
        out += "\">";
        shown.Append(out, text.substr(token.begin, token.length));
        out += "</span>";
        plain = end;
    }
    shown.Append(out, text.substr(std::min(plain, text.size())));
    out += "</span>\n";
}

}  // namespace pellorin::site
