#include "model/FileDefinitions.h"

#include <algorithm>

#include "model/CodeWalk.h"
#include "model/DeclaredType.h"
#include "model/EventBinding.h"
#include "model/Names.h"

namespace pellorin::model {

namespace {

SymbolKind FileSymbolKind(EntryKind kind) {
    switch (kind) {
    case EntryKind::Form: return SymbolKind::Form;
    case EntryKind::Module: return SymbolKind::Module;
    case EntryKind::Class: return SymbolKind::Class;
    case EntryKind::UserControl: return SymbolKind::UserControl;
    default: return SymbolKind::File;
    }
}

class DefinitionCollector {
public:
    explicit DefinitionCollector(SourceFile& file) : file_(file) {}

    FileDefinitions Collect() {
        FileSymbol();
        Controls();
        WalkCode(file_.source, file_.header.lineCount, file_.compiled,
                 [&](const model::Statement& s, const StatementShape& shape, Block) { Read(s, shape); });
        CloseProcedure(static_cast<std::uint32_t>(file_.source.LineCount()));
        Strings();
        for (ProcedureBlock& block : file_.procedures) {
            Labels(block);
            SortByKey(block.locals);
            SortByKey(block.labels);
        }
        BindEventProcedures(file_, definitions_.symbols);
        return std::move(definitions_);
    }

private:
    // The first definition of a name is the one its uses in the file reach.
    SymbolId Add(Symbol symbol, bool member = true) {
        const auto id = static_cast<SymbolId>(definitions_.symbols.size());
        if (member) file_.members.emplace(NameKey(symbol.name), id);
        definitions_.symbols.push_back(std::move(symbol));
        return id;
    }

    // Scope 0 is the file's own symbol, always the first.
    Symbol Make(std::string_view name, SymbolKind kind, Visibility visibility, std::uint32_t line,
                std::uint32_t column, SymbolId scope = 0) const {
        Symbol symbol;
        symbol.name = std::string(name);
        symbol.kind = kind;
        symbol.visibility = visibility;
        symbol.file = file_.id;
        symbol.line = line;
        symbol.column = column;
        symbol.scope = scope;
        return symbol;
    }

    // Placed where the file spells its name: VB_Name, else the designer's Begin line.
    void FileSymbol() {
        std::uint32_t line = 1;
        std::uint32_t column = 1;
        if (const DesignerAttribute* name = file_.header.Attribute("VB_Name")) {
            line = name->line;
            column = name->valueColumn + (name->value.starts_with('"') ? 1 : 0);
        } else if (!file_.header.objects.empty() && !file_.header.objects.front().name.empty()) {
            line = file_.header.objects.front().line;
            column = file_.header.objects.front().column;
        }
        file_.symbol = Add(Make(file_.vbName, FileSymbolKind(file_.entry.kind), Visibility::Public, line, column,
                                kNoSymbol),
                           false);
    }

    // One symbol per control name: the elements of a control array share it.
    void Controls() {
        const std::vector<DesignerObject>& objects = file_.header.objects;
        for (std::size_t n = 1; n < objects.size(); ++n) {
            const DesignerObject& object = objects[n];
            if (object.name.empty()) continue;
            const auto found = file_.members.find(NameKey(object.name));
            const SymbolId id = found != file_.members.end()
                                    ? found->second
                                    : Add(Make(object.name, SymbolKind::Control, Visibility::Public, object.line,
                                               object.column));
            if (object.index) definitions_.symbols[id].indexes.push_back(*object.index);
            if (definitions_.symbols[id].type.empty()) definitions_.symbols[id].type = object.type;
        }
    }

    // First declarations first, so that the one a use reaches is kept.
    static void SortByKey(std::vector<std::pair<std::string, SymbolId>>& names) {
        std::stable_sort(names.begin(), names.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        names.erase(std::unique(names.begin(), names.end(), [](const auto& a, const auto& b) { return a.first == b.first; }),
                    names.end());
    }

    // The labels and line numbers that begin lines of the procedure.
    void Labels(ProcedureBlock& block) {
        for (std::uint32_t line = block.firstLine; line <= block.lastLine; ++line) {
            const auto tokens = file_.source.TokensOf(line);
            if (tokens.empty() || tokens.front().kind != TokenKind::Label) continue;
            const std::string_view text = file_.source.TextOf(line, tokens.front());
            const SymbolId label = Add(Make(text, SymbolKind::Label, Visibility::Private, line, tokens.front().begin + 1,
                                            block.symbol),
                                       false);
            block.labels.emplace_back(NameKey(text), label);
        }
    }

    void Read(const model::Statement& s, const StatementShape& shape) {
        switch (shape.kind) {
        case StatementKind::ProcedureStart: Procedure(s, shape); break;
        case StatementKind::ProcedureEnd: CloseProcedure(s.LastLine()); break;
        case StatementKind::Locals: Locals(s, shape.names); break;
        case StatementKind::Declare: Declare(s, shape); break;
        case StatementKind::Event:
        case StatementKind::Variables:
        case StatementKind::Constants: Names(s, shape, 0); break;
        case StatementKind::TypeStart: type_ = Names(s, shape, 0); break;
        case StatementKind::TypeMember: Field(s, shape); break;
        case StatementKind::BlockEnd: type_ = kNoSymbol; break;
        case StatementKind::EnumStart: enum_ = Names(s, shape, 0); break;
        case StatementKind::EnumMember: EnumMember(s, shape); break;
        case StatementKind::Ignored: ReadLetterTypes(s, letters_); break;
        case StatementKind::Implements:
            if (s.IsName(1)) definitions_.implementsKeys.push_back(NameKey(s.TextAt(1)));
            break;
        default: break;
        }
    }

    // The symbols of the names a statement defines; the last one's id.
    SymbolId Names(const model::Statement& s, const StatementShape& shape, SymbolId scope) {
        SymbolId last = kNoSymbol;
        for (std::size_t n : shape.names) {
            Symbol symbol = Make(SpelledName(s.TextAt(n)), shape.symbolKind, shape.visibility, s.LineAt(n),
                                 NameColumn(s, n), scope);
            symbol.withEvents = std::find(shape.withEvents.begin(), shape.withEvents.end(), n) != shape.withEvents.end();
            if (shape.kind == StatementKind::Variables || shape.kind == StatementKind::Constants) {
                SetType(symbol, ReadDeclaredType(s, n, DeclaratorEnd(s, n), letters_));
            }
            last = Add(std::move(symbol));
        }
        return last;
    }

    // An enum member is as visible as its Enum.
    void EnumMember(const model::Statement& s, StatementShape shape) {
        if (enum_ == kNoSymbol) return;
        shape.visibility = definitions_.symbols[enum_].visibility;
        Names(s, shape, enum_);
    }

    static void SetType(Symbol& symbol, const DeclaredType& type) {
        symbol.type = type.text;
        symbol.array = type.array;
    }

    void Typed(SymbolId id, const DeclaredType& type) {
        if (id != kNoSymbol) SetType(definitions_.symbols[id], type);
    }

    // Its result's type is after its parameter list, which comes after its Lib and Alias strings.
    void Declare(const model::Statement& s, const StatementShape& shape) {
        const SymbolId id = Names(s, shape, 0);
        if (id == kNoSymbol) return;
        std::size_t open = shape.names.front() + 1;
        while (open < s.size() && !s.IsOperator(open, "(")) ++open;
        Typed(id, ReadResultType(s, shape.names.front(), open, letters_));
    }

    // A Type's field, reached only through the Type.
    void Field(const model::Statement& s, const StatementShape& shape) {
        if (type_ == kNoSymbol || shape.names.empty()) return;
        const std::size_t n = shape.names.front();
        Symbol field = Make(SpelledName(s.TextAt(n)), SymbolKind::Field, definitions_.symbols[type_].visibility,
                            s.LineAt(n), NameColumn(s, n), type_);
        SetType(field, ReadDeclaredType(s, n, s.size(), letters_));
        Add(std::move(field), false);
    }

    // A parameter or local of the open procedure, named at `n`.
    SymbolId Inner(const model::Statement& s, std::size_t n, SymbolKind kind) {
        ProcedureBlock& block = file_.procedures.back();
        const std::size_t end = DeclaratorEnd(s, n);
        Symbol symbol = Make(SpelledName(s.TextAt(n)), kind, Visibility::Private, s.LineAt(n), NameColumn(s, n),
                             block.symbol);
        SetType(symbol, ReadDeclaredType(s, n, end, letters_));
        const SymbolId id = Add(std::move(symbol), false);
        block.locals.emplace_back(NameKey(s.TextAt(n)), id);
        return id;
    }

    static std::uint32_t NameColumn(const model::Statement& s, std::size_t n) {
        return s.ColumnAt(n) + (s.TextAt(n).starts_with('[') ? 1 : 0);
    }

    void Procedure(const model::Statement& s, const StatementShape& shape) {
        CloseProcedure(s.FirstLine() - 1);
        if (shape.names.empty()) return;
        const std::size_t n = shape.names.front();
        SymbolId id = kNoSymbol;
        if (shape.symbolKind == SymbolKind::Property) {
            const auto found = file_.members.find(NameKey(s.TextAt(n)));
            if (found != file_.members.end() && definitions_.symbols[found->second].kind == SymbolKind::Property) {
                id = found->second;
            }
        }
        if (id == kNoSymbol) id = Names(s, shape, 0);
        if (shape.symbolKind == SymbolKind::Property) definitions_.symbols[id].accessors |= shape.accessor;
        if (shape.symbolKind == SymbolKind::Function || (shape.symbolKind == SymbolKind::Property && shape.accessor == kGet)) {
            Typed(id, ReadResultType(s, n, n + 1, letters_));
        }
        file_.procedures.push_back({id, s.FirstLine(), s.FirstLine(), shape.accessor, s.LineAt(n), NameColumn(s, n), {}, {}});
        for (std::size_t parameter : shape.parameters) Inner(s, parameter, SymbolKind::Parameter);
        open_ = true;
    }

    void CloseProcedure(std::uint32_t lastLine) {
        if (!open_) return;
        file_.procedures.back().lastLine = std::max(lastLine, file_.procedures.back().firstLine);
        open_ = false;
    }

    void Locals(const model::Statement& s, const std::vector<std::size_t>& names) {
        if (!open_) return;
        for (std::size_t n : names) Inner(s, n, SymbolKind::Local);
    }

    void Strings() {
        for (std::uint32_t line = file_.header.lineCount + 1; line <= file_.source.LineCount(); ++line) {
            if (file_.compiled.IsInactive(line)) continue;
            for (const Token& token : file_.source.TokensOf(line)) {
                if (token.kind != TokenKind::String) continue;
                file_.strings.push_back({line, token.begin + 1, Unquoted(file_.source.TextOf(line, token))});
            }
        }
    }

    SourceFile& file_;
    FileDefinitions definitions_;
    SymbolId enum_ = kNoSymbol;
    SymbolId type_ = kNoSymbol;
    LetterTypes letters_{};
    bool open_ = false;
};

}  // namespace

FileDefinitions CollectDefinitions(SourceFile& file) { return DefinitionCollector(file).Collect(); }

}  // namespace pellorin::model
