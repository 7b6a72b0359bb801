#include "model/ModelProbe.h"

#include "model/Names.h"

namespace pellorin::model::testing {

namespace {

// Byte offset of the `occurrence`-th whole word `word` in `line`.
std::optional<std::size_t> WordAt(std::string_view line, std::string_view word, int occurrence) {
    for (std::size_t at = line.find(word); at != std::string_view::npos; at = line.find(word, at + 1)) {
        const bool startsWord = at == 0 || !IsNameChar(line[at - 1]);
        const bool endsWord = at + word.size() >= line.size() || !IsNameChar(line[at + word.size()]);
        if (startsWord && endsWord && occurrence-- == 0) return at;
    }
    return std::nullopt;
}

}  // namespace

const SourceFile* FileNamed(const ProjectModel& model, std::string_view vbName) {
    for (const SourceFile& file : model.files) {
        if (EqualsIgnoringAsciiCase(file.vbName, vbName)) return &file;
    }
    return nullptr;
}

SymbolId SymbolNamed(const ProjectModel& model, std::string_view vbName, std::string_view name) {
    const SourceFile* file = FileNamed(model, vbName);
    if (file == nullptr) return kNoSymbol;
    for (SymbolId id = file->firstSymbol; id < file->endSymbol; ++id) {
        if (EqualsIgnoringAsciiCase(model.symbols[id].name, name)) return id;
    }
    return kNoSymbol;
}

std::string Describe(const ProjectModel& model, SymbolId symbol) {
    if (symbol == kNoSymbol) return "-";
    const SourceFile& file = model.FileOf(symbol);
    if (file.symbol == symbol) return file.vbName;
    const Symbol& own = model.symbols[symbol];
    // A local, parameter, label or field is named after its procedure or Type too.
    if (IsInnerKind(own.kind)) return Describe(model, own.scope) + "." + own.name;
    return file.vbName + "." + own.name;
}

std::string HandledBy(const ProjectModel& model, std::string_view vbName, std::string_view procedure) {
    const SymbolId symbol = SymbolNamed(model, vbName, procedure);
    if (symbol == kNoSymbol) return "no procedure " + std::string(procedure);
    return Describe(model, model.symbols[symbol].handles);
}

const Reference* ReferenceAt(const ProjectModel& model, std::string_view vbName, std::string_view lineText,
                             std::string_view word, int occurrence) {
    const SourceFile* file = FileNamed(model, vbName);
    if (file == nullptr) return nullptr;
    for (std::uint32_t line = 1; line <= file->source.LineCount(); ++line) {
        if (file->source.Line(line).find(lineText) == std::string_view::npos) continue;
        const auto at = WordAt(file->source.Line(line), word, occurrence);
        if (!at) return nullptr;
        for (const Reference& reference : file->references) {
            if (reference.line == line && reference.column == *at + 1) return &reference;
        }
        return nullptr;
    }
    return nullptr;
}

std::string LinkAt(const ProjectModel& model, std::string_view vbName, std::string_view lineText, std::string_view word,
                   int occurrence) {
    const SourceFile* file = FileNamed(model, vbName);
    if (file == nullptr) return "no file " + std::string(vbName);
    for (std::uint32_t line = 1; line <= file->source.LineCount(); ++line) {
        if (file->source.Line(line).find(lineText) == std::string_view::npos) continue;
        if (!WordAt(file->source.Line(line), word, occurrence)) return "no word " + std::string(word);
        const Reference* reference = ReferenceAt(model, vbName, lineText, word, occurrence);
        return reference == nullptr ? "-" : Describe(model, reference->symbol);
    }
    return "no line " + std::string(lineText);
}

}  // namespace pellorin::model::testing
