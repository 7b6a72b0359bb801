#include "model/ConditionalCompilation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/DesignerHeader.h"
#include "model/Names.h"
#include "model/Statement.h"

namespace pellorin::model {

namespace {

enum class Op : std::uint8_t { Open, Negate, Not, Power, Times, Divide, IntDivide, Mod, Plus, Minus, Concat,
                               Equal, NotEqual, Less, Greater, LessEqual, GreaterEqual, And, Or, Xor, Eqv, Imp };

int Precedence(Op op) {
    switch (op) {
    case Op::Open: return -1;
    case Op::Power: return 13;
    case Op::Negate: return 12;
    case Op::Times:
    case Op::Divide: return 11;
    case Op::IntDivide: return 10;
    case Op::Mod: return 9;
    case Op::Plus:
    case Op::Minus: return 8;
    case Op::Concat: return 7;
    case Op::Equal:
    case Op::NotEqual:
    case Op::Less:
    case Op::Greater:
    case Op::LessEqual:
    case Op::GreaterEqual: return 6;
    case Op::Not: return 5;
    case Op::And: return 4;
    case Op::Or: return 3;
    case Op::Xor: return 2;
    case Op::Eqv: return 1;
    case Op::Imp: return 0;
    }
    return 0;
}

CompileValue Number(double number) { return {false, number, {}}; }
CompileValue Truth(bool value) { return Number(value ? -1 : 0); }

std::optional<Op> BinaryOperator(const Statement& s, std::size_t n) {
    if (s.KindAt(n) == TokenKind::Operator) {
        static constexpr std::pair<std::string_view, Op> kSymbols[] = {
            {"^", Op::Power}, {"*", Op::Times},     {"/", Op::Divide}, {"\\", Op::IntDivide}, {"+", Op::Plus},
            {"-", Op::Minus}, {"&", Op::Concat},    {"=", Op::Equal},  {"<>", Op::NotEqual},  {"<", Op::Less},
            {">", Op::Greater}, {"<=", Op::LessEqual}, {">=", Op::GreaterEqual}};
        for (const auto& [text, op] : kSymbols) {
            if (s.TextAt(n) == text) return op;
        }
        return std::nullopt;
    }
    if (s.IsKeyword(n, "mod")) return Op::Mod;
    if (s.IsKeyword(n, "and")) return Op::And;
    if (s.IsKeyword(n, "or")) return Op::Or;
    if (s.IsKeyword(n, "xor")) return Op::Xor;
    if (s.IsKeyword(n, "eqv")) return Op::Eqv;
    if (s.IsKeyword(n, "imp")) return Op::Imp;
    return std::nullopt;
}

MaybeValue NumberLiteral(std::string_view text) {
    while (!text.empty() && std::string_view("%&!#@^").find(text.back()) != std::string_view::npos) text.remove_suffix(1);
    const std::string digits(text);
    int base = 10;
    std::size_t skip = 0;
    if (digits.size() > 2 && digits[0] == '&' && (digits[1] == 'H' || digits[1] == 'h')) base = 16, skip = 2;
    if (digits.size() > 2 && digits[0] == '&' && (digits[1] == 'O' || digits[1] == 'o')) base = 8, skip = 2;
    char* end = nullptr;
    const double value = base == 10 ? std::strtod(digits.c_str(), &end)
                                    : static_cast<double>(std::strtoll(digits.c_str() + skip, &end, base));
    if (end == nullptr || *end != '\0') return std::nullopt;
    return Number(value);
}

std::optional<long long> Whole(const CompileValue& value) {
    if (value.isString || !std::isfinite(value.number) || std::fabs(value.number) > 9e15) return std::nullopt;
    return std::llround(value.number);
}

// The whole number a value holds, when it holds one.
std::optional<long long> WholeOf(const MaybeValue& value) {
    if (!value) return std::nullopt;
    return Whole(*value);
}

MaybeValue Bitwise(Op op, long long x, long long y) {
    switch (op) {
    case Op::And: return Number(static_cast<double>(x & y));
    case Op::Or: return Number(static_cast<double>(x | y));
    case Op::Xor: return Number(static_cast<double>(x ^ y));
    case Op::Eqv: return Number(static_cast<double>(~(x ^ y)));
    case Op::Imp: return Number(static_cast<double>(~x | y));
    default: return std::nullopt;
    }
}

MaybeValue Logical(Op op, const MaybeValue& a, const MaybeValue& b) {
    const std::optional<long long> x = WholeOf(a);
    const std::optional<long long> y = WholeOf(b);
    // False And anything is False, True Or anything is True, whatever cannot be worked out.
    if (op == Op::And && (x == 0 || y == 0)) return Number(0);
    if (op == Op::Or && (x == -1 || y == -1)) return Number(-1);
    if (!x || !y) return std::nullopt;
    return Bitwise(op, *x, *y);
}

// -x of a number; nothing of a string.
MaybeValue Negated(const MaybeValue& value) {
    if (!value || value->isString) return std::nullopt;
    return Number(-value->number);
}

// Not x, bit by bit, of a whole number.
MaybeValue Complement(const MaybeValue& value) {
    const std::optional<long long> whole = WholeOf(value);
    if (!whole) return std::nullopt;
    return Number(static_cast<double>(~*whole));
}

MaybeValue Compare(Op op, const CompileValue& a, const CompileValue& b) {
    if (a.isString != b.isString) return std::nullopt;
    const int order = a.isString ? a.text.compare(b.text) : (a.number < b.number ? -1 : a.number > b.number ? 1 : 0);
    switch (op) {
    case Op::Equal: return Truth(order == 0);
    case Op::NotEqual: return Truth(order != 0);
    case Op::Less: return Truth(order < 0);
    case Op::Greater: return Truth(order > 0);
    case Op::LessEqual: return Truth(order <= 0);
    case Op::GreaterEqual: return Truth(order >= 0);
    default: return std::nullopt;
    }
}

MaybeValue Arithmetic(Op op, const CompileValue& a, const CompileValue& b) {
    if (a.isString || b.isString) {
        if ((op == Op::Concat || op == Op::Plus) && a.isString && b.isString) return CompileValue{true, 0, a.text + b.text};
        return std::nullopt;
    }
    const double x = a.number;
    const double y = b.number;
    switch (op) {
    case Op::Power: return Number(std::pow(x, y));
    case Op::Times: return Number(x * y);
    case Op::Divide: return y == 0 ? std::nullopt : MaybeValue(Number(x / y));
    case Op::Plus: return Number(x + y);
    case Op::Minus: return Number(x - y);
    case Op::IntDivide:
    case Op::Mod: {
        const std::optional<long long> p = Whole(a);
        const std::optional<long long> q = Whole(b);
        if (!p || !q || *q == 0) return std::nullopt;
        return Number(static_cast<double>(op == Op::Mod ? *p % *q : *p / *q));
    }
    default: return std::nullopt;
    }
}

MaybeValue Apply(Op op, const MaybeValue& a, const MaybeValue& b) {
    if (Precedence(op) <= Precedence(Op::And) && op != Op::Open) return Logical(op, a, b);
    if (!a || !b) return std::nullopt;
    if (Precedence(op) == Precedence(Op::Equal)) return Compare(op, *a, *b);
    return Arithmetic(op, *a, *b);
}

// An expression of the tokens from..end-1, worked out with an operator stack.
class Evaluator {
public:
    Evaluator(const CompileConstants& file, const CompileConstants& project) : file_(file), project_(project) {}

    MaybeValue Evaluate(const Statement& s, std::size_t from, std::size_t end) {
        values_.clear();
        ops_.clear();
        bool operand = true;  // an operand (or a unary operator) comes next
        for (std::size_t n = from; n < end; ++n) {
            if (operand) {
                if (s.IsOperator(n, "(")) {
                    ops_.push_back(Op::Open);
                } else if (s.IsOperator(n, "-")) {
                    ops_.push_back(Op::Negate);
                } else if (s.IsKeyword(n, "not")) {
                    ops_.push_back(Op::Not);
                } else if (!s.IsOperator(n, "+")) {
                    values_.push_back(Operand(s, n));
                    operand = false;
                }
                continue;
            }
            if (s.IsOperator(n, ")")) {
                while (!ops_.empty() && ops_.back() != Op::Open) Reduce();
                if (ops_.empty()) return std::nullopt;
                ops_.pop_back();
                continue;
            }
            const std::optional<Op> op = BinaryOperator(s, n);
            if (!op) return std::nullopt;
            // ^ groups to the right; every other operator to the left.
            while (!ops_.empty() && ops_.back() != Op::Open &&
                   (Precedence(ops_.back()) > Precedence(*op) || (Precedence(ops_.back()) == Precedence(*op) && *op != Op::Power))) {
                Reduce();
            }
            ops_.push_back(*op);
            operand = true;
        }
        if (operand) return std::nullopt;
        while (!ops_.empty()) {
            if (ops_.back() == Op::Open) return std::nullopt;
            Reduce();
        }
        return values_.size() == 1 ? values_.front() : std::nullopt;
    }

private:
    MaybeValue Operand(const Statement& s, std::size_t n) const {
        if (s.IsKeyword(n, "true")) return Truth(true);
        if (s.IsKeyword(n, "false")) return Truth(false);
        if (s.KindAt(n) == TokenKind::Number) return NumberLiteral(s.TextAt(n));
        if (s.KindAt(n) == TokenKind::String) return CompileValue{true, 0, Unquoted(s.TextAt(n))};
        if (!s.IsName(n)) return std::nullopt;
        const std::string key = NameKey(s.TextAt(n));
        for (const CompileConstants* constants : {&file_, &project_}) {
            const auto found = constants->find(key);
            if (found != constants->end()) return found->second;
        }
        return Number(0);  // an undefined constant is Empty
    }

    void Reduce() {
        const Op op = ops_.back();
        ops_.pop_back();
        if (values_.empty()) {
            values_.push_back(std::nullopt);
            return;
        }
        if (op == Op::Negate || op == Op::Not) {
            values_.back() = op == Op::Negate ? Negated(values_.back()) : Complement(values_.back());
            return;
        }
        if (values_.size() < 2) {
            values_.back() = std::nullopt;
            return;
        }
        const MaybeValue right = values_.back();
        values_.pop_back();
        values_.back() = Apply(op, values_.back(), right);
    }

    const CompileConstants& file_;
    const CompileConstants& project_;
    std::vector<MaybeValue> values_;
    std::vector<Op> ops_;
};

// One #If ... #End If the walk is inside.
struct Branches {
    bool outerActive;  // whether the code around the #If is read
    bool taken;        // a branch whose condition holds has been read
    bool active;       // the current branch is read
};

// Whether a condition holds: nullopt when it cannot be worked out.
std::optional<bool> Holds(const MaybeValue& value) {
    if (!value || value->isString) return std::nullopt;
    return value->number != 0;
}

class LineCompiler {
public:
    LineCompiler(const LexedSource& source, std::uint32_t headerLines, const CompileConstants& project)
        : source_(source), headerLines_(headerLines), evaluator_(fileConstants_, project),
          inactive_(source.LineCount() + 2, false) {}

    CompiledLines Run() {
        next_ = headerLines_ + 1;
        ForEachStatement(source_, headerLines_, [&](const Statement& s) { Read(s); });
        Mark(static_cast<std::uint32_t>(source_.LineCount()), !Active());
        CompiledLines lines;
        lines.undecided = std::move(undecided_);
        for (std::uint32_t line = 1; line <= source_.LineCount(); ++line) {
            if (!inactive_[line]) continue;
            if (!lines.inactive.empty() && lines.inactive.back().second + 1 == line) {
                lines.inactive.back().second = line;
            } else {
                lines.inactive.emplace_back(line, line);
            }
        }
        return lines;
    }

private:
    bool Active() const { return stack_.empty() || stack_.back().active; }

    // Lines from the last one marked up to `last`.
    void Mark(std::uint32_t last, bool inactive) {
        for (; next_ <= last; ++next_) inactive_[next_] = inactive;
    }

    void Read(const Statement& s) {
        Mark(s.FirstLine() - 1, !Active());
        if (s.KindAt(0) != TokenKind::Directive) {
            Mark(s.LastLine(), !Active());
            return;
        }
        const std::string word = LowerAscii(s.TextAt(0));
        const bool outer = stack_.empty() ? true : (word == "#if" || word == "#const" ? Active() : stack_.back().outerActive);
        Mark(s.LastLine(), !outer);
        if (word == "#if") {
            const std::optional<bool> holds = Condition(s, outer);
            stack_.push_back({outer, holds.value_or(false), outer && holds.value_or(true)});
        } else if (word == "#elseif" && !stack_.empty()) {
            Branches& branches = stack_.back();
            const std::optional<bool> holds = branches.taken ? std::optional<bool>(false) : Condition(s, outer);
            branches.active = outer && !branches.taken && holds.value_or(true);
            branches.taken = branches.taken || holds.value_or(false);
        } else if (word == "#else" && !stack_.empty()) {
            stack_.back().active = stack_.back().outerActive && !stack_.back().taken;
        } else if (word == "#end" && !stack_.empty()) {
            stack_.pop_back();
        } else if (word == "#const" && outer && s.IsName(1) && s.IsOperator(2, "=")) {
            fileConstants_[NameKey(s.TextAt(1))] = evaluator_.Evaluate(s, 3, s.size());
        }
    }

    // The condition of #If or #ElseIf, up to Then.
    std::optional<bool> Condition(const Statement& s, bool outer) {
        std::size_t end = 1;
        while (end < s.size() && !s.IsKeyword(end, "then")) ++end;
        const std::optional<bool> holds = Holds(evaluator_.Evaluate(s, 1, end));
        if (!holds && outer) undecided_.push_back(s.FirstLine());
        return holds;
    }

    const LexedSource& source_;
    std::uint32_t headerLines_;
    CompileConstants fileConstants_;
    Evaluator evaluator_;
    std::vector<bool> inactive_;  // by line
    std::vector<Branches> stack_;
    std::vector<std::uint32_t> undecided_;
    std::uint32_t next_ = 1;
};

}  // namespace

bool CompiledLines::IsInactive(std::uint32_t line) const {
    const auto after = std::upper_bound(inactive.begin(), inactive.end(), line,
                                        [](std::uint32_t at, const auto& range) { return at < range.first; });
    return after != inactive.begin() && line <= (after - 1)->second;
}

CompileConstants ProjectConstants(const ProjectFile& project) {
    CompileConstants constants;
    // 32-bit Visual Basic (a project file with Type=) defines Win32; a VB4 project may be built
    // as 16-bit or 32-bit code.
    const bool thirtyTwoBit = !project.Type().empty();
    constants["win32"] = thirtyTwoBit ? MaybeValue(Truth(true)) : std::nullopt;
    constants["win16"] = thirtyTwoBit ? MaybeValue(Truth(false)) : std::nullopt;
    const std::string setting = Unquoted(project.Setting("CondComp"));
    std::size_t start = 0;
    while (start < setting.size()) {
        std::size_t end = setting.find(':', start);
        if (end == std::string::npos) end = setting.size();
        const std::string_view item = std::string_view(setting).substr(start, end - start);
        const std::size_t equals = item.find('=');
        if (equals != std::string_view::npos) {
            std::string_view name = item.substr(0, equals);
            std::string_view value = item.substr(equals + 1);
            while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
            while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
            while (!value.empty() && value.back() == ' ') value.remove_suffix(1);
            while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
            if (!name.empty()) constants[NameKey(name)] = NumberLiteral(value);
        }
        start = end + 1;
    }
    return constants;
}

CompiledLines CompileLines(const LexedSource& source, std::uint32_t headerLines, const CompileConstants& project) {
    return LineCompiler(source, headerLines, project).Run();
}

}  // namespace pellorin::model
