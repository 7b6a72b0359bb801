#include "model/ProjectModel.h"

#include "model/CodePageDetection.h"
#include "model/DeclaratorText.h"
#include "model/Companion.h"
#include "model/DesignerHeader.h"
#include "model/EntryFiles.h"
#include "model/EventBinding.h"
#include "model/FileDefinitions.h"
#include "model/ImplementsBinding.h"
#include "model/Names.h"
#include "model/Resolver.h"
#include "model/TextDecoding.h"
#include "model/TypeNames.h"
#include "model/ValueTypes.h"
#include "platform/PathText.h"
#include "platform/RunTimeError.h"
#include "platform/Utf8Text.h"

namespace pellorin::model {

namespace {

// The file name of `path` without its extension.
std::string Stem(std::string_view path) {
    const std::size_t slash = path.find_last_of("\\/");
    if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
    return std::string(path.substr(0, path.rfind('.')));
}

// The project's code page as its files that are not UTF-8 show it, when they show one.
std::optional<std::string> GuessCodePage(const SourceText& projectText, const std::vector<EntryRead>& reads) {
    CodePageDetector detector;
    const auto feed = [&](const SourceText& text) {
        for (std::size_t n = 1; n <= text.LineCount(); ++n) detector.AddLine(text.Line(n));
    };
    feed(projectText);
    for (const EntryRead& read : reads) {
        if (read.text && !read.utf8.joined) feed(*read.text);
    }
    return detector.Guess();
}

void ChooseCodePage(ProjectModel& model, const ModelOptions& options, const SourceText& projectText,
                    const std::vector<EntryRead>& reads) {
    if (!options.codePage.empty()) {
        const CodePage chosen = CodePageNamed(options.codePage);
        if (CanDecodeFrom(chosen.name)) {
            model.codePage = chosen.name;
            return;
        }
        model.problems.push_back({model.projectPath, "unknown code page " + options.codePage});
    }
    const std::optional<std::string> guess = GuessCodePage(projectText, reads);
    model.codePage = guess.value_or(kFallbackCodePage);
    model.codePageDetected = guess.has_value();
}

void NameFile(SourceFile& file, ProjectFormat format) {
    file.vbName = file.header.VbName();
    if (file.vbName.empty()) file.vbName = file.entry.key;
    if (!file.vbName.empty()) return;
    // A VB3 module has no name of its own; it is shown by its file's name.
    file.vbName = Stem(file.entry.path);
    file.nameable = format != ProjectFormat::Vb3 && file.entry.kind != EntryKind::Module;
}

// Decoding, lexing, the designer header with its binary companions and the definitions of one file.
FileDefinitions ReadFile(FileSystem& fs, SourceFile& file, SourceText text, Utf8Check check, const std::string& codePage,
                         ProjectFormat format, const CompileConstants& constants, const ReadRules& rules) {
    file.header = ReadDesignerHeader(text);
    file.companions = ReadCompanions(fs, file.diskPath, file.header, rules);
    const bool utf8 = check.IsUtf8Text();
    file.encoding = utf8 ? "utf-8" : codePage;
    const ByteGrouping grouping = utf8 ? ByteGrouping::Single : CodePageNamed(codePage).grouping;
    file.source = LexedSource(std::move(text), grouping, file.header.lineCount);
    file.compiled = CompileLines(file.source, file.header.lineCount, constants);
    NameFile(file, format);
    return CollectDefinitions(file);
}

SymbolId Shifted(SymbolId id, SymbolId base) { return id == kNoSymbol ? id : id + base; }

// Gives the file's symbols their project-wide ids from file.firstSymbol on, and moves them to
// their places in the model's symbols.
void Renumber(ProjectModel& model, SourceFile& file, FileDefinitions& definitions) {
    const SymbolId base = file.firstSymbol;
    for (std::size_t n = 0; n < definitions.symbols.size(); ++n) {
        Symbol& symbol = definitions.symbols[n];
        symbol.scope = Shifted(symbol.scope, base);
        symbol.handles = Shifted(symbol.handles, base);
        model.symbols[base + n] = std::move(symbol);
    }
    file.symbol = Shifted(file.symbol, base);
    for (ProcedureBlock& block : file.procedures) {
        block.symbol = Shifted(block.symbol, base);
        for (auto& [key, id] : block.locals) id = Shifted(id, base);
        for (auto& [key, id] : block.labels) id = Shifted(id, base);
    }
    for (auto& [key, id] : file.members) id = Shifted(id, base);
}

const char* FileWord(SymbolKind kind) {
    switch (kind) {
    case SymbolKind::Form: return "Form";
    case SymbolKind::Module: return "Module";
    case SymbolKind::Class: return "Class";
    case SymbolKind::UserControl: return "UserControl";
    default: return "File";
    }
}

// The code of a line up to its comment or continuation, without the blanks around it; of a longer
// line, its first `most` bytes.
std::string_view CodeOf(const SourceFile& file, std::uint32_t line, std::size_t most, bool& continues) {
    const std::string_view text = file.source.Line(line);
    std::size_t end = text.size();
    continues = false;
    for (const Token& token : file.source.TokensOf(line)) {
        if (token.begin >= most) {
            end = most;
            break;
        }
        if (token.kind == TokenKind::Comment || token.kind == TokenKind::Continuation) {
            end = token.begin;
            continues = token.kind == TokenKind::Continuation;
            break;
        }
    }
    std::string_view code = text.substr(0, end);
    while (!code.empty() && (code.front() == ' ' || code.front() == '\t')) code.remove_prefix(1);
    while (!code.empty() && (code.back() == ' ' || code.back() == '\t')) code.remove_suffix(1);
    return code;
}

// UTF-8 text of more characters than `most` cut to that many, the cut marked.
std::string CutToCharacters(std::string text, std::size_t most) {
    const std::size_t kept = FirstCharacters(text, most).size();
    if (kept == text.size()) return text;
    text.resize(kept);
    return text + "\u2026";
}

}  // namespace

std::string ProjectModel::Name() const {
    const std::string name = project.Name();
    return name.empty() ? Stem(projectPath) : name;
}

std::string ProjectModel::DefinitionText(SymbolId id) const {
    const Symbol& symbol = symbols[id];
    const SourceFile& file = files[symbol.file];
    if (id == file.symbol) return std::string(FileWord(symbol.kind)) + " " + symbol.name;
    if (IsProcedureLevel(symbol.kind)) {
        return CutToCharacters(DecodeToUtf8(DeclaratorText(file, symbol), file.encoding), kDefinitionCharacters);
    }
    // Enough bytes for the characters shown, in any code page.
    const std::size_t most = 4 * kDefinitionCharacters + 4;
    std::string text;
    bool continues = true;
    for (std::uint32_t line = symbol.line; continues && text.size() < most && line <= file.source.LineCount(); ++line) {
        const std::string_view code = CodeOf(file, line, most - text.size(), continues);
        if (!text.empty() && !code.empty()) text += ' ';
        text += code;
    }
    return CutToCharacters(DecodeToUtf8(text, file.encoding), kDefinitionCharacters);
}

SymbolId ProjectModel::SubMain() const {
    for (SymbolId id : tables.Globals("main")) {
        if (symbols[id].kind == SymbolKind::Sub) return id;
    }
    return kNoSymbol;
}

SymbolId ProjectModel::StartupSymbol() const {
    const std::string startup = project.Startup();
    if (EqualsIgnoringAsciiCase(startup, "Sub Main")) return SubMain();
    if (!startup.empty()) {
        const auto named = tables.Files(NameKey(startup));
        return named.size() == 1 ? named.front() : kNoSymbol;
    }
    // A VB3 project file has no setting for it: what starts is listed first, a module for Sub Main.
    if (project.format == ProjectFormat::Vb3 && !files.empty() && files.front().entry.kind == EntryKind::Module) {
        const SymbolId main = SubMain();
        if (main != kNoSymbol) return main;
    }
    for (const SourceFile& file : files) {
        if (file.entry.kind == EntryKind::Form) return file.symbol;
    }
    return kNoSymbol;
}

std::string DetectProjectCodePage(FileSystem& fs, const std::string& projectPath) {
    try {
        const SourceText projectText = ReadSourceText(fs, projectPath);
        const std::string directory(ParentOf(AbsolutePath(projectPath, fs.CurrentDirectory())));
        const std::vector<EntryRead> reads = ReadEntries(fs, directory, ParseProjectFile(projectText).entries);
        return GuessCodePage(projectText, reads).value_or(kFallbackCodePage);
    } catch (const RunTimeError&) {
        return kFallbackCodePage;
    }
}

ProjectModel BuildProjectModel(FileSystem& fs, const std::string& projectPath, const ModelOptions& options) {
    ProjectModel model;
    model.projectPath = projectPath;
    SourceText projectText;
    try {
        projectText = ReadSourceText(fs, projectPath, options.reading.mostFileBytes);
    } catch (const RunTimeError& error) {
        model.problems.push_back({projectPath, ErrorText(error.Code())});
        return model;
    }
    model.projectFileRead = true;
    model.project = ParseProjectFile(projectText);
    const std::string directory(ParentOf(AbsolutePath(projectPath, fs.CurrentDirectory())));
    const std::vector<ProjectEntry>& entries = model.project.entries;

    model.sourceRoot = options.reading.rootShown;
    std::vector<EntryRead> reads = ReadEntries(fs, directory, entries, options.reading, options.forEach);
    ChooseCodePage(model, options, projectText, reads);
    RetryDecodedNames(fs, directory, entries, model.codePage, options.reading, reads);

    std::vector<EntryRead*> fileReads;  // of each file, by FileId
    for (std::size_t n = 0; n < entries.size(); ++n) {
        if (!reads[n].text) {
            model.problems.push_back({entries[n].path, reads[n].failure});
            continue;
        }
        SourceFile& file = model.files.emplace_back();
        file.id = static_cast<FileId>(model.files.size() - 1);
        file.entry = entries[n];
        file.diskPath = reads[n].diskPath;
        fileReads.push_back(&reads[n]);
    }

    std::vector<FileDefinitions> definitions(model.files.size());
    const CompileConstants constants = ProjectConstants(model.project);
    options.forEach(model.files.size(), [&](std::size_t n) {
        definitions[n] = ReadFile(fs, model.files[n], std::move(*fileReads[n]->text), fileReads[n]->utf8, model.codePage,
                                  model.project.format, constants, options.reading);
    });
    reads.clear();

    SymbolId symbols = 0;
    for (std::size_t n = 0; n < model.files.size(); ++n) {
        model.files[n].firstSymbol = symbols;
        symbols += static_cast<SymbolId>(definitions[n].symbols.size());
        model.files[n].endSymbol = symbols;
    }
    model.symbols.resize(symbols);
    options.forEach(model.files.size(), [&](std::size_t n) { Renumber(model, model.files[n], definitions[n]); });
    model.tables.Build(model.files, model.symbols, options.forEach);
    for (std::size_t n = 0; n < model.files.size(); ++n) {
        BindImplementations(model.files[n], definitions[n].implementsKeys, model.files, model.tables, model.symbols);
    }
    definitions.clear();

    const TypeNames types(model.symbols, model.tables, NameKey(model.Name()));
    options.forEach(model.files.size(), [&](std::size_t n) {
        BindDeclaredTypes(model.files[n], model.symbols, types);
        BindHandledEvents(model.files[n], model.files, model.symbols);
    });
    const ValueTypes values(model.files, model.symbols, model.tables, types);
    const ResolutionScope scope{model.files, model.symbols, model.tables, types, values};
    options.forEach(model.files.size(), [&](std::size_t n) { ResolveUses(model.files[n], scope); });
    return model;
}

}  // namespace pellorin::model
