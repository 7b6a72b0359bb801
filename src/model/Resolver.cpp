#include "model/Resolver.h"

#include <algorithm>

#include "model/CodeWalk.h"
#include "model/Names.h"

namespace pellorin::model {

namespace {

using Shape = Value::Shape;

bool IsProcedure(SymbolKind kind) {
    return kind == SymbolKind::Sub || kind == SymbolKind::Function || kind == SymbolKind::Property ||
           kind == SymbolKind::Declare;
}

SymbolId Single(std::span<const SymbolId> candidates) { return candidates.size() == 1 ? candidates.front() : kNoSymbol; }

// Where the statement's walk stands: what the expression ending at the last token is, and what
// the "(" still open will give when they close.
struct ChainState {
    Value current;             // of the expression ending at the previous token, when `ended`
    Value indexed;             // of that expression with "(...)" after it, when `afterName`
    bool ended = false;        // the previous token ends an expression: a name, ")" or Me
    bool afterName = false;    // the previous token is a name
    bool member = false;       // the previous token is "." or "!"
    Value qualifier;           // what is before that "." or "!"
    std::vector<Value> opens;  // per open "(": the value of the expression when it closes
};

class FileResolver {
public:
    FileResolver(SourceFile& file, const ResolutionScope& scope) : file_(file), scope_(scope) {}

    void Run() {
        WalkCode(file_.source, file_.header.lineCount, file_.compiled,
                 [&](const Statement& s, const StatementShape& shape, Block) { Resolve(s, shape); });
        file_.references.shrink_to_fit();  // kept for the whole run
    }

private:
    const Symbol& SymbolOf(SymbolId id) const { return scope_.symbols[id]; }

    void Resolve(const Statement& s, const StatementShape& shape) {
        if (shape.kind == StatementKind::ProcedureStart || shape.kind == StatementKind::ProcedureEnd) withs_.clear();
        if (shape.kind == StatementKind::Ignored) return;
        if (s.IsKeyword(0, "end") && s.IsKeyword(1, "with")) {
            if (!withs_.empty()) withs_.pop_back();
            return;
        }
        block_ = file_.ProcedureAt(s.FirstLine());
        definitions_ = shape.names;
        definitions_.insert(definitions_.end(), shape.parameters.begin(), shape.parameters.end());
        std::sort(definitions_.begin(), definitions_.end());

        ChainState chain;
        bool typeName = false;      // after As, New or Implements
        bool callPosition = true;   // where a statement starts: a name here is called
        bool labels = false;        // after GoTo, GoSub or Resume: label names, "," between them
        bool fileStatement = false;  // Open or Name: its As names a file number or a new name
        UseKind use = UseKind::Plain;

        for (std::size_t n = 0; n < s.size(); ++n) {
            if (labels && (s.KindAt(n) == TokenKind::Identifier || s.KindAt(n) == TokenKind::Number)) {
                Label(s, n);
                continue;
            }
            labels = labels && s.IsOperator(n, ",");
            if (s.IsName(n) && !s.IsKeyword(n, "load") && !s.IsKeyword(n, "unload")) {
                if (callPosition && (s.IsKeyword(n, "open") || s.IsKeyword(n, "name"))) fileStatement = true;
                NameStep(s, n, chain, typeName, Use(s, n, use, callPosition));
                if (!s.IsOperator(n + 1, ".") && !s.IsOperator(n + 1, "!")) {
                    typeName = false;
                    use = UseKind::Plain;
                    callPosition = false;
                }
                continue;
            }
            if (s.IsOperator(n, ".") || s.IsOperator(n, "!")) {
                chain.qualifier = chain.ended ? chain.current : chain.member ? Value{} : WithValue();
                chain.member = true;
                chain.ended = false;
                chain.afterName = false;
                continue;
            }
            Punctuation(s, n, chain);
            labels = labels || s.IsKeyword(n, "goto") || s.IsKeyword(n, "gosub") || s.IsKeyword(n, "resume");
            // A single-line If holds statements after Then and Else.
            callPosition = s.IsKeyword(n, "call") || s.IsKeyword(n, "then") || s.IsKeyword(n, "else") ||
                           (callPosition && s.IsKeyword(n, "me"));
            typeName = (s.IsKeyword(n, "as") && !fileStatement) || s.IsKeyword(n, "implements") || s.IsKeyword(n, "new");
            use = s.IsKeyword(n, "new")      ? UseKind::New
                  : typeName                 ? UseKind::TypeName
                  : s.IsKeyword(n, "load")   ? UseKind::Load
                  : s.IsKeyword(n, "unload") ? UseKind::Unload
                                             : UseKind::Plain;
        }
        if (s.IsKeyword(0, "with")) withs_.push_back(chain.ended ? chain.current : Value{});
    }

    Value WithValue() const { return withs_.empty() ? Value{} : withs_.back(); }

    // Parentheses, Me and every other token that is not a name or a member's dot.
    void Punctuation(const Statement& s, std::size_t n, ChainState& chain) {
        chain.member = false;
        const bool afterName = chain.afterName;
        chain.afterName = false;
        if (s.IsOperator(n, "(")) {
            chain.opens.push_back(afterName ? chain.indexed : Value{});
            chain.ended = false;
        } else if (s.IsOperator(n, ")")) {
            chain.current = chain.opens.empty() ? Value{} : chain.opens.back();
            if (!chain.opens.empty()) chain.opens.pop_back();
            chain.ended = true;
        } else if (s.IsKeyword(n, "me")) {
            chain.current = Value::Of(Shape::Object, file_.symbol);
            chain.ended = true;
        } else {
            chain.ended = false;
        }
    }

    // The name at `n`, a step of a chain: resolved, recorded, and what it gives the next step,
    // as it is and with "(" after it.
    void NameStep(const Statement& s, std::size_t n, ChainState& chain, bool typeName, UseKind use) {
        const bool member = chain.member;
        chain.member = false;
        chain.ended = true;
        chain.afterName = true;
        chain.current = Value{};
        chain.indexed = Value{};
        if (std::binary_search(definitions_.begin(), definitions_.end(), n)) return;
        if (s.IsOperator(n + 1, ":=")) return;  // a named argument
        AssignNameKey(key_, s.TextAt(n));
        if (!member && typeName && scope_.types.IsProject(key_) && s.IsOperator(n + 1, ".")) {
            chain.current = Value::Of(Shape::Project, kNoSymbol);
            return;
        }
        const SymbolId found = member     ? scope_.values.MemberOf(chain.qualifier, key_, &file_, typeName)
                               : typeName ? scope_.types.Named(file_, key_)
                                          : Named();
        if (found == kNoSymbol) return;
        Record(s, n, found, ResultOrUse(s, n, found, member, use));
        if (use == UseKind::New) {
            chain.current = scope_.values.InstanceOf(found);
            return;
        }
        chain.current = scope_.values.ValueOf(found, false);
        chain.indexed = scope_.values.ValueOf(found, true);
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

    // Inside its own Function or Property Get, the procedure's bare name is its return value:
    // assigned, or read without arguments. With arguments, after Call or as a statement of its
    // own, it calls itself.
    UseKind ResultOrUse(const Statement& s, std::size_t n, SymbolId found, bool member, UseKind use) const {
        if (member || block_ == nullptr || found != block_->symbol || use != UseKind::Plain) return use;
        if (s.IsOperator(n + 1, "(") || (n > 0 && s.IsKeyword(n - 1, "call"))) return use;
        const SymbolKind kind = SymbolOf(found).kind;
        const bool returns = kind == SymbolKind::Function || (kind == SymbolKind::Property && block_->accessor == kGet);
        return returns ? UseKind::Result : use;
    }

    SymbolId Named() const {
        if (block_ != nullptr) {
            const SymbolId local = block_->Local(key_);
            if (local != kNoSymbol) return local;
        }
        const SymbolId own = file_.Member(key_);
        if (own != kNoSymbol) return own;
        const auto globals = scope_.tables.Globals(key_);
        if (!globals.empty()) return Single(globals);
        return Single(scope_.tables.Files(key_));
    }

    void Label(const Statement& s, std::size_t n) {
        if (block_ == nullptr) return;
        AssignNameKey(key_, s.TextAt(n));
        const SymbolId label = block_->LabelNamed(key_);
        if (label != kNoSymbol) Record(s, n, label, UseKind::Plain);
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
    std::vector<Value> withs_;  // the values of the With blocks the statement is in, innermost last
    std::string key_;
};

}  // namespace

void ResolveUses(SourceFile& file, const ResolutionScope& scope) { FileResolver(file, scope).Run(); }

}  // namespace pellorin::model
