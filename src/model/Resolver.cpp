#include "model/Resolver.h"

#include <algorithm>

#include "model/CodeWalk.h"
#include "model/Names.h"

namespace pellorin::model {

namespace {

// What the expression before a "." or "!" stands for.
constexpr SymbolId kUnknown = kNoSymbol;
constexpr SymbolId kMe = kNoSymbol - 1;

// Members that an object's users reach through it.
bool IsObjectMember(SymbolKind kind) {
    switch (kind) {
    case SymbolKind::Control:
    case SymbolKind::Sub:
    case SymbolKind::Function:
    case SymbolKind::Property:
    case SymbolKind::Variable: return true;
    default: return false;
    }
}

bool IsProcedure(SymbolKind kind) {
    return kind == SymbolKind::Sub || kind == SymbolKind::Function || kind == SymbolKind::Property ||
           kind == SymbolKind::Declare;
}

SymbolId Single(std::span<const SymbolId> candidates) { return candidates.size() == 1 ? candidates.front() : kUnknown; }

class FileResolver {
public:
    FileResolver(SourceFile& file, const ResolutionScope& scope) : file_(file), scope_(scope) {}

    void Run() {
        WalkCode(file_.source, file_.header.lineCount,
                 [&](const Statement& s, const StatementShape& shape, Block) { Resolve(s, shape); });
    }

private:
    const Symbol& SymbolOf(SymbolId id) const { return scope_.symbols[id]; }
    const SourceFile& FileOf(SymbolId id) const { return scope_.files[SymbolOf(id).file]; }

    void Resolve(const Statement& s, const StatementShape& shape) {
        if (shape.kind == StatementKind::Ignored) return;
        block_ = file_.ProcedureAt(s.FirstLine());
        definitions_ = shape.names;
        definitions_.insert(definitions_.end(), shape.parameters.begin(), shape.parameters.end());
        std::sort(definitions_.begin(), definitions_.end());

        SymbolId value = kUnknown;      // what the expression ending at the previous token names
        SymbolId qualifier = kUnknown;  // what the expression before the last "." or "!" names
        bool member = false;            // the previous token is "." or "!"
        bool typeName = false;          // after As, New or Implements
        bool callPosition = true;       // where a statement starts: a name here is called
        UseKind use = UseKind::Plain;

        for (std::size_t n = 0; n < s.size(); ++n) {
            if (s.IsName(n) && !s.IsKeyword(n, "load") && !s.IsKeyword(n, "unload")) {
                value = Name(s, n, member ? qualifier : kNoSymbol, member, typeName, Use(s, n, use, callPosition));
                member = false;
                if (!s.IsOperator(n + 1, ".") && !s.IsOperator(n + 1, "!")) {
                    typeName = false;
                    use = UseKind::Plain;
                    callPosition = false;
                }
                continue;
            }
            if (s.IsOperator(n, ".") || s.IsOperator(n, "!")) {
                qualifier = member ? kUnknown : value;
                member = true;
                value = kUnknown;
                continue;
            }
            member = false;
            value = s.IsKeyword(n, "me") ? kMe : kUnknown;
            // A single-line If holds statements after Then and Else.
            callPosition = s.IsKeyword(n, "call") || s.IsKeyword(n, "then") || s.IsKeyword(n, "else") ||
                           (callPosition && s.IsKeyword(n, "me"));
            typeName = s.IsKeyword(n, "as") || s.IsKeyword(n, "implements") || s.IsKeyword(n, "new");
            use = s.IsKeyword(n, "new")      ? UseKind::New
                  : typeName                 ? UseKind::TypeName
                  : s.IsKeyword(n, "load")   ? UseKind::Load
                  : s.IsKeyword(n, "unload") ? UseKind::Unload
                                             : UseKind::Plain;
        }
    }

    // The tag of the use at `n`: Show before ".Show"; Call for the last name of a chain where a
    // statement starts, unless an "=" follows (an assignment) or it names no procedure.
    static UseKind Use(const Statement& s, std::size_t n, UseKind pending, bool callPosition) {
        if (s.IsOperator(n + 1, ".") && s.KindAt(n + 2) == TokenKind::Identifier &&
            EqualsIgnoringAsciiCase(s.TextAt(n + 2), "Show")) {
            return UseKind::Show;
        }
        if (pending != UseKind::Plain) return pending;
        const bool lastOfChain = !s.IsOperator(n + 1, ".") && !s.IsOperator(n + 1, "!");
        if (callPosition && lastOfChain && !s.IsOperator(n + 1, "=")) return UseKind::Call;
        return UseKind::Plain;
    }

    // Resolves the name at `n` and records the use; what it names.
    SymbolId Name(const Statement& s, std::size_t n, SymbolId qualifier, bool member, bool typeName, UseKind use) {
        if (std::binary_search(definitions_.begin(), definitions_.end(), n)) return kUnknown;
        if (s.IsOperator(n + 1, ":=")) return kUnknown;  // a named argument
        if (n > 0 && (s.IsKeyword(n - 1, "goto") || s.IsKeyword(n - 1, "gosub") || s.IsKeyword(n - 1, "resume"))) {
            return kUnknown;  // a line label
        }
        AssignNameKey(key_, s.TextAt(n));
        const SymbolId found = member ? MemberOf(qualifier) : typeName ? TypeNamed() : Named();
        if (found != kUnknown) Record(s, n, found, use);
        return found;
    }

    SymbolId Named() const {
        if (block_ != nullptr && block_->Declares(key_)) return kUnknown;
        const SymbolId own = file_.Member(key_);
        if (own != kNoSymbol) return own;
        const auto globals = scope_.tables.Globals(key_);
        if (!globals.empty()) return Single(globals);
        return Single(scope_.tables.Files(key_));
    }

    SymbolId TypeNamed() const {
        const SymbolId own = file_.Member(key_);
        if (own != kNoSymbol && (SymbolOf(own).kind == SymbolKind::Type || SymbolOf(own).kind == SymbolKind::Enum)) {
            return own;
        }
        const auto types = scope_.tables.Types(key_);
        if (!types.empty()) return Single(types);
        return Single(scope_.tables.Files(key_));
    }

    SymbolId MemberOf(SymbolId qualifier) const {
        if (qualifier == kMe) {
            const SymbolId own = file_.Member(key_);
            return own != kNoSymbol && IsObjectMember(SymbolOf(own).kind) ? own : kUnknown;
        }
        if (qualifier == kUnknown) return kUnknown;
        const Symbol& named = SymbolOf(qualifier);
        if (named.kind == SymbolKind::Enum) {
            for (SymbolId id : scope_.tables.EnumMembers(key_)) {
                if (SymbolOf(id).scope == qualifier) return id;
            }
            return kUnknown;
        }
        if (named.kind != SymbolKind::Module && named.kind != SymbolKind::Form) return kUnknown;
        const SourceFile& owner = FileOf(qualifier);
        if (owner.symbol != qualifier) return kUnknown;
        const SymbolId id = owner.Member(key_);
        if (id == kNoSymbol) return kUnknown;
        const Symbol& found = SymbolOf(id);
        if (found.scope != owner.symbol) return kUnknown;  // enum members are not reached through their file
        if (!found.IsPublic() && owner.id != file_.id) return kUnknown;
        if (named.kind == SymbolKind::Form && !IsObjectMember(found.kind)) return kUnknown;
        return id;
    }

    void Record(const Statement& s, std::size_t n, SymbolId symbol, UseKind use) {
        if (use == UseKind::Call && !IsProcedure(SymbolOf(symbol).kind)) use = UseKind::Plain;
        const std::string_view text = s.TextAt(n);
        const std::uint32_t bracket = text.starts_with('[') ? 1 : 0;
        file_.references.push_back({symbol, file_.id, s.LineAt(n), s.ColumnAt(n) + bracket,
                                    static_cast<std::uint32_t>(SpelledName(text).size()),
                                    block_ != nullptr ? block_->symbol : kNoSymbol, use});
    }

    SourceFile& file_;
    const ResolutionScope& scope_;
    const ProcedureBlock* block_ = nullptr;
    std::vector<std::size_t> definitions_;
    std::string key_;
};

}  // namespace

void ResolveUses(SourceFile& file, const ResolutionScope& scope) { FileResolver(file, scope).Run(); }

}  // namespace pellorin::model
