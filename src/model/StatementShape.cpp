#include "model/StatementShape.h"

#include <optional>

#include "model/DeclaredType.h"
#include "model/Names.h"

namespace pellorin::model {

namespace {

// A list of declarators, "[WithEvents] name[(bounds)] [As [New] type] [= value], ...": the name of each.
void Declarators(const Statement& s, std::size_t from, StatementShape& shape) {
    for (std::size_t n = from; n < s.size(); n = NextComma(s, n, s.size()) + 1) {
        const bool withEvents = s.IsKeyword(n, "withevents");
        if (withEvents) ++n;
        if (!s.IsName(n)) continue;
        shape.names.push_back(n);
        if (withEvents) shape.withEvents.push_back(n);
    }
}

// The parameter list "(a, ByVal b As Long, Optional c = 1, ParamArray d())" at `open`.
void Parameters(const Statement& s, std::size_t open, StatementShape& shape) {
    if (!s.IsOperator(open, "(")) return;
    const std::size_t close = AfterParentheses(s, open) - 1;
    for (std::size_t n = open + 1; n < close; n = NextComma(s, n, close) + 1) {
        while (s.IsKeyword(n, "optional") || s.IsKeyword(n, "byval") || s.IsKeyword(n, "byref") ||
               s.IsKeyword(n, "paramarray")) {
            ++n;
        }
        if (n < close && s.IsName(n)) shape.parameters.push_back(n);
    }
}

// DefInt A-Z and the like: letter ranges, not names.
bool IsDefType(const Statement& s) {
    for (const Keyword word : {Keyword("defbool"), Keyword("defbyte"), Keyword("defcur"), Keyword("defdate"),
                               Keyword("defdbl"), Keyword("defdec"), Keyword("defint"), Keyword("deflng"),
                               Keyword("defobj"), Keyword("defsng"), Keyword("defstr"), Keyword("defvar")}) {
        if (s.IsKeyword(0, word)) return true;
    }
    return false;
}

class ShapeReader {
public:
    ShapeReader(const Statement& statement, Block block) : s_(statement), block_(block) {}

    StatementShape Read() {
        if (s_.KindAt(0) == TokenKind::Directive || s_.IsKeyword(0, "option") || s_.IsKeyword(0, "attribute") ||
            IsDefType(s_)) {
            shape_.kind = StatementKind::Ignored;
            return shape_;
        }
        if (s_.IsKeyword(0, "end") && (s_.IsKeyword(1, "sub") || s_.IsKeyword(1, "function") || s_.IsKeyword(1, "property"))) {
            shape_.kind = StatementKind::ProcedureEnd;
            return shape_;
        }
        if (s_.IsKeyword(0, "end") && (s_.IsKeyword(1, "type") || s_.IsKeyword(1, "enum"))) {
            shape_.kind = StatementKind::BlockEnd;
            return shape_;
        }
        switch (block_) {
        case Block::TypeBody: return Member(StatementKind::TypeMember);
        case Block::EnumBody: return Member(StatementKind::EnumMember);
        case Block::Procedure: return InProcedure();
        case Block::Module: return AtModuleLevel();
        }
        return shape_;
    }

private:
    // A field of a Type ("Name As String") or a member of an Enum ("Red = 1").
    StatementShape Member(StatementKind kind) {
        shape_.kind = kind;
        shape_.symbolKind = kind == StatementKind::EnumMember ? SymbolKind::EnumMember : SymbolKind::Variable;
        if (s_.IsName(0)) shape_.names.push_back(0);
        return shape_;
    }

    StatementShape InProcedure() {
        if (s_.IsKeyword(0, "dim") || s_.IsKeyword(0, "static") || s_.IsKeyword(0, "const")) {
            if (s_.IsKeyword(1, "sub") || s_.IsKeyword(1, "function") || s_.IsKeyword(1, "property")) {
                return AtModuleLevel();  // a new procedure where the last one lacks its End
            }
            shape_.kind = StatementKind::Locals;
            Declarators(s_, 1, shape_);
            return shape_;
        }
        return AtModuleLevel(true);
    }

    // Public, Private, Friend, Global, Dim and Static before the keyword that says what is declared.
    std::size_t Modifiers(bool& declares) {
        std::size_t n = 0;
        for (;; ++n) {
            if (s_.IsKeyword(n, "public") || s_.IsKeyword(n, "global")) {
                visibility_ = Visibility::Public;
            } else if (s_.IsKeyword(n, "private")) {
                visibility_ = Visibility::Private;
            } else if (s_.IsKeyword(n, "friend")) {
                visibility_ = Visibility::Friend;
            } else if (!s_.IsKeyword(n, "dim") && !s_.IsKeyword(n, "static")) {
                return n;
            }
            declares = true;
        }
    }

    StatementShape AtModuleLevel(bool inProcedure = false) {
        bool declares = false;
        std::size_t n = Modifiers(declares);
        const auto visibilityOr = [&](Visibility fallback) { return visibility_.value_or(fallback); };
        if (s_.IsKeyword(n, "sub") || s_.IsKeyword(n, "function") || s_.IsKeyword(n, "property")) {
            shape_.kind = StatementKind::ProcedureStart;
            shape_.visibility = visibilityOr(Visibility::Public);
            shape_.symbolKind = s_.IsKeyword(n, "sub")        ? SymbolKind::Sub
                                : s_.IsKeyword(n, "function") ? SymbolKind::Function
                                                              : SymbolKind::Property;
            if (shape_.symbolKind == SymbolKind::Property) {
                ++n;
                shape_.accessor = s_.IsKeyword(n, "let") ? kLet : s_.IsKeyword(n, "set") ? kSet : kGet;
            }
            return Named(n + 1);
        }
        if (inProcedure) return shape_;
        if (s_.IsKeyword(n, "declare")) {
            shape_.kind = StatementKind::Declare;
            shape_.symbolKind = SymbolKind::Declare;
            shape_.visibility = visibilityOr(Visibility::Public);
            Named(n + 2);
            std::size_t open = n + 3;
            while (open < s_.size() && !s_.IsOperator(open, "(")) ++open;
            Parameters(s_, open, shape_);
            return shape_;
        }
        if (s_.IsKeyword(n, "event")) {
            shape_.kind = StatementKind::Event;
            shape_.symbolKind = SymbolKind::Event;
            shape_.visibility = Visibility::Public;
            return Named(n + 1);
        }
        if (s_.IsKeyword(n, "type") || s_.IsKeyword(n, "enum")) {
            shape_.kind = s_.IsKeyword(n, "type") ? StatementKind::TypeStart : StatementKind::EnumStart;
            shape_.symbolKind = s_.IsKeyword(n, "type") ? SymbolKind::Type : SymbolKind::Enum;
            shape_.visibility = visibilityOr(Visibility::Public);
            if (s_.IsName(n + 1)) shape_.names.push_back(n + 1);
            return shape_;
        }
        if (s_.IsKeyword(n, "const")) {
            shape_.kind = StatementKind::Constants;
            shape_.symbolKind = SymbolKind::Constant;
            shape_.visibility = visibilityOr(Visibility::Private);
            Declarators(s_, n + 1, shape_);
            return shape_;
        }
        if (n == 0 && s_.IsKeyword(0, "implements")) {
            shape_.kind = StatementKind::Implements;
            return shape_;
        }
        if (declares) {
            shape_.kind = StatementKind::Variables;
            shape_.symbolKind = SymbolKind::Variable;
            shape_.visibility = visibilityOr(Visibility::Private);
            Declarators(s_, n, shape_);
        }
        return shape_;
    }

    // The name at `n` and the parameter list after it.
    StatementShape& Named(std::size_t n) {
        if (s_.IsName(n)) {
            shape_.names.push_back(n);
            Parameters(s_, n + 1, shape_);
        }
        return shape_;
    }

    const Statement& s_;
    Block block_;
    StatementShape shape_;
    std::optional<Visibility> visibility_;
};

}  // namespace

StatementShape ShapeOf(const Statement& statement, Block block) { return ShapeReader(statement, block).Read(); }

}  // namespace pellorin::model
