#include "linker/LineLinker.h"

#include "platform/VbString.h"
#include "project/ProcedureNames.h"
#include "run/LinkPieces.h"

namespace pellorin {

struct LineLinker::Line {
    std::string_view text;   // the escaped line: every test and position refers to it
    int apostrophe;          // first "'", 0 for none
    int quote;               // first double quote, 0 for none
    int length;

    // A keyword at `p` that a double quote stands before is taken for string text: the step
    // accepts the line and writes it as it is.
    bool Quoted(int p) const { return quote != 0 && quote < p; }
};

namespace {

std::vector<std::string_view> Views(const std::vector<std::string>& names) {
    return {names.begin(), names.end()};
}

// Everything from the line's first "(" to its end, or nothing.
void AppendTail(std::string& out, std::string_view line) {
    if (const int paren = vb::InStr(line, "(")) out += vb::Mid(line, paren);
}

}  // namespace

LineLinker::LineLinker(const ConversionContext& ctx, const LocalProcedures& local, const ProjectNames& names)
    : ctx_(ctx),
      local_(local),
      names_(names),
      linkBase_(LinkBase(ctx, ctx.FileKind == "FRM" ? ListingPage(ctx.SourceBase) : ModulePage("0"))),
      localFunctions_(Views(local.functions)) {
    for (size_t k = 0; k < local.subs.size(); ++k) {
        localSubs_.emplace(vb::LCase(local.subs[k]), static_cast<int>(k));
        longestLocalSub_ = std::max(longestLocalSub_, local.subs[k].size());
    }
}

std::string_view LineLinker::Link(std::string_view escaped, std::string& out, LineRecord& record) {
    out.clear();
    record = LineRecord{};
    const Line line{escaped, vb::InStr(escaped, "'"), vb::InStr(escaped, "\""), static_cast<int>(escaped.size())};

    const std::string_view trimmed = vb::Trim(escaped);
    if (trimmed.empty() || trimmed[0] == '\'') return escaped;
    if (BareLocalSubCall(line, out, record)) return out;
    // A line that holds "function " in any case is a definition or a declaration: the
    // function references are not looked for in it.
    if (!vb::ContainsIgnoringCase(line.text, "function ")) {
        if (LocalFunctionReference(line, out, record) == Lookup::Accepted) return out;
        if (GlobalFunctionReference(line, out, record) == Lookup::Accepted) return out;
    }
    if (SubDefinition(line, out) || FunctionDefinition(line, out) || CommandButtonLine(line, out) ||
        FormShow(line, out) || FormLoad(line, out) || CallStatement(line, out, record)) {
        return out;
    }
    return escaped;
}

bool LineLinker::LeavesAsItIs(std::string_view source) const {
    const std::string_view trimmed = vb::Trim(source);
    if (trimmed.empty() || trimmed[0] == '\'') return true;
    // Escaping only lengthens a line, so one longer than every Sub is none of them.
    if (trimmed.size() <= longestLocalSub_) return false;
    for (const std::string_view keyword : {"Sub ", "Function ", "CommandButton ", ".Show", "Load ", "Call "}) {
        if (source.find(keyword) != std::string_view::npos) return false;
    }
    if (vb::ContainsIgnoringCase(source, "function ")) return true;
    return localFunctions_.FirstInEscaped(source).index < 0 &&
           names_.GlobalFunctions().FirstInEscaped(source).index < 0;
}

// A line that is nothing but the name of one of the file's Subs.
bool LineLinker::BareLocalSubCall(const Line& line, std::string& out, LineRecord& record) const {
    const std::string_view trimmed = vb::Trim(line.text);
    if (trimmed.size() > longestLocalSub_) return false;
    key_.assign(trimmed);
    vb::LCaseInPlace(key_);
    const auto found = localSubs_.find(key_);
    if (found == localSubs_.end()) return false;
    const std::string& name = local_.subs[found->second];
    // The line is the name and spaces, and no name begins with a space: its first occurrence is
    // where the trimmed line begins.
    const int position = static_cast<int>(trimmed.data() - line.text.data()) + 1;
    out = vb::Left(line.text, position - 1);
    AppendLink(out, "#" + name, name);
    record.call = true;
    record.callName = name;
    record.callModule = 0;
    return true;
}

LineLinker::Lookup LineLinker::LocalFunctionReference(const Line& line, std::string& out,
                                                      LineRecord& record) const {
    const NameFinder::Found found = localFunctions_.First(line.text);
    if (found.index < 0) return Lookup::NotFound;
    if (found.position > 1 && line.text[found.position - 2] == '"') return Lookup::Quoted;
    const int length = static_cast<int>(local_.functions[found.index].size());
    const std::string_view name = vb::Mid(line.text, found.position, length);
    AppendFunctionLink(line, found.position, name, "#" + std::string(name), 0, out, record);
    return Lookup::Accepted;
}

LineLinker::Lookup LineLinker::GlobalFunctionReference(const Line& line, std::string& out,
                                                       LineRecord& record) const {
    const NameFinder::Found found = names_.GlobalFunctions().First(line.text);
    if (found.index < 0) return Lookup::NotFound;
    if (found.position > 1 && line.text[found.position - 2] == '"') return Lookup::Quoted;
    const int row = found.index + 1;
    const ConversionContext::GlobalFunction& function = ctx_.GlobalFunctionTable[row];
    const std::string_view name = vb::Mid(line.text, found.position, static_cast<int>(function.name.size()));
    // The form refers to the Function whether or not a link can be made.
    record.functionReference = row;
    const std::string_view module = vb::Trim(function.module);
    AppendFunctionLink(line, found.position, name, linkBase_ + ModulePage(module) + "#" + std::string(name),
                       static_cast<int>(vb::Val(module)), out, record);
    return Lookup::Accepted;
}

// A name counts as called only when a "(" follows it within three characters; otherwise the
// line is written as it is.
void LineLinker::AppendFunctionLink(const Line& line, int position, std::string_view name, std::string_view href,
                                    int module, std::string& out, LineRecord& record) const {
    const int length = static_cast<int>(name.size());
    if (vb::InStr(vb::Mid(line.text, position, length + 3), "(") == 0) {
        out = line.text;
        return;
    }
    out = vb::Left(line.text, position - 1);
    AppendLink(out, href, name);
    out += vb::Mid(line.text, position + length, line.length - position - length + 1);
    record.call = true;
    record.callName = name;
    record.callModule = module;
}

bool LineLinker::SubDefinition(const Line& line, std::string& out) const {
    const int p = vb::InStr(line.text, "Sub ");
    if (p == 0) return false;
    if (line.Quoted(p)) {
        out = line.text;
        return true;
    }
    const std::string_view name = SubName(vb::Mid(line.text, p + 4, line.length - p - 3));
    out = vb::Left(line.text, p + 3);
    AppendAnchor(out, name);
    AppendTail(out, line.text);
    return true;
}

bool LineLinker::FunctionDefinition(const Line& line, std::string& out) const {
    const int p = vb::InStr(line.text, "Function ");
    if (p == 0) return false;
    if (line.Quoted(p)) {
        out = line.text;
        return true;
    }
    const std::string_view name = vb::Trim(FunctionName(vb::Mid(line.text, p + 9, line.length - p - 8)));
    out = vb::Left(line.text, p + 8);
    AppendAnchor(out, name);
    AppendTail(out, line.text);
    return true;
}

// A command button's object line links to the button's Click procedure. The name runs to the
// line's second-last character, as object lines end in a space.
bool LineLinker::CommandButtonLine(const Line& line, std::string& out) const {
    const int p = vb::InStr(line.text, "CommandButton ");
    if (p == 0) return false;
    const int length = line.length - p - 14;
    if (line.Quoted(p) || length < 0) {
        out = line.text;
        return true;
    }
    const std::string_view name = vb::Mid(line.text, p + 14, length);
    out = vb::Left(line.text, p + 13);
    AppendLink(out, "#" + std::string(name) + "_Click", name);
    return true;
}

int LineLinker::FormNamed(std::string_view name) const {
    key_.assign(name);
    vb::LCaseInPlace(key_);
    return names_.Form(key_);
}

// "frmAbout.Show": the text before ".Show", from its first visible character, names the form.
bool LineLinker::FormShow(const Line& line, std::string& out) const {
    const int p = vb::InStr(line.text, ".Show");
    if (p == 0) return false;
    out = line.text;
    if (line.Quoted(p)) return true;
    std::string_view name = vb::Trim(vb::Left(line.text, p - 1));
    while (!name.empty() && static_cast<unsigned char>(name.front()) <= 32) name.remove_prefix(1);
    const int form = name.empty() ? 0 : FormNamed(name);
    if (form == 0) return true;
    out = vb::Left(line.text, p - static_cast<int>(name.size()) - 1);
    AppendLink(out, linkBase_ + FormPage(form), name);
    out += vb::Mid(line.text, p);
    return true;
}

// "Load frmAbout": everything after "Load " names the form.
bool LineLinker::FormLoad(const Line& line, std::string& out) const {
    const int p = vb::InStr(line.text, "Load ");
    if (p == 0 || vb::Left(vb::Trim(line.text), 1) != "L") return false;
    out = line.text;
    if (line.Quoted(p)) return true;
    const std::string_view name = vb::Mid(line.text, p + 5, line.length - p - 4);
    const int form = FormNamed(name);
    if (form == 0) return true;
    out = vb::Left(line.text, p + 4);
    AppendLink(out, linkBase_ + FormPage(form), name);
    return true;
}

bool LineLinker::CallStatement(const Line& line, std::string& out, LineRecord& record) const {
    const int p = vb::InStr(line.text, "Call ");
    if (p == 0 || (line.apostrophe != 0 && line.apostrophe <= p)) return false;
    out = line.text;
    if (line.Quoted(p)) return true;
    const std::string_view rest = vb::Mid(line.text, p + 5, line.length - p - 4);
    // The first space is counted in the trimmed rest and applied to the rest as it stands.
    const int space = vb::InStr(vb::Trim(rest), " ");
    const int paren = vb::InStr(rest, "(");
    std::string_view name;
    if (paren != 0) {
        name = vb::Trim(vb::Left(rest, paren - 1));
    } else {
        name = vb::Trim(space == 0 ? rest : vb::Left(rest, space - 1));
    }

    key_.assign(name);
    vb::LCaseInPlace(key_);
    std::string href;
    int module = 0;
    if (localSubs_.count(key_) > 0) {
        href = "#" + std::string(name);
    } else if (const int global = names_.GlobalSub(key_); global != 0) {
        module = ctx_.GlobalSubTable[global].module;
        href = linkBase_ + ModulePage(vb::Digits(module)) + "#" + std::string(name);
        record.subReference = global;
    } else {
        // Neither the file's nor a global Sub (an API declaration, a method): no anchor to
        // point at, so nothing is linked or recorded.
        return true;
    }

    out = vb::Left(line.text, p + 4);
    AppendLink(out, href, name);
    if (vb::InStr(line.text, "(") != 0) {
        AppendTail(out, line.text);
    } else if (space != 0) {
        out += vb::Mid(rest, space, static_cast<int>(rest.size()) - space + 1);
    }
    record.call = true;
    record.callName = name;
    record.callModule = module;
    return true;
}

}  // namespace pellorin
