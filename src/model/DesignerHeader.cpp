#include "model/DesignerHeader.h"

#include <charconv>

#include "model/Names.h"

namespace pellorin::model {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// The first word of `text` (up to a blank), and `text` moved past it and its blanks.
std::string_view TakeWord(std::string_view& text) {
    std::size_t end = 0;
    while (end < text.size() && !IsBlank(text[end])) ++end;
    const std::string_view word = text.substr(0, end);
    text.remove_prefix(end);
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    return word;
}

bool StartsWithWord(std::string_view trimmed, std::string_view word) {
    return trimmed.size() >= word.size() && EqualsIgnoringAsciiCase(trimmed.substr(0, word.size()), word) &&
           (trimmed.size() == word.size() || IsBlank(trimmed[word.size()]) || trimmed[word.size()] == '=');
}

// The value after "=", up to a comment outside quotes.
std::string_view ValueText(std::string_view afterEquals) {
    bool quoted = false;
    for (std::size_t at = 0; at < afterEquals.size(); ++at) {
        if (afterEquals[at] == '"') quoted = !quoted;
        if (afterEquals[at] == '\'' && !quoted) return TrimBlanks(afterEquals.substr(0, at));
    }
    return TrimBlanks(afterEquals);
}

struct Assignment {
    std::string_view name;
    std::string_view value;
    std::size_t valueOffset;  // of the value in the line
};

std::optional<Assignment> ReadAssignment(std::string_view line, std::string_view text) {
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    const std::string_view value = ValueText(text.substr(equals + 1));
    const std::size_t valueOffset = value.empty() ? line.size() : static_cast<std::size_t>(value.data() - line.data());
    return Assignment{TrimBlanks(text.substr(0, equals)), value, valueOffset};
}

std::uint32_t Column(std::string_view line, std::string_view part) {
    return static_cast<std::uint32_t>(part.data() - line.data()) + 1;
}

class HeaderReader {
public:
    explicit HeaderReader(const SourceText& text) : text_(text) {}

    DesignerHeader Read() {
        if (StartsWithWord(Current(), "VERSION")) {
            std::string_view rest = Current();
            TakeWord(rest);
            header_.version = std::string(rest);
            ++line_;
            while (StartsWithWord(Current(), "Object")) {
                if (auto assignment = ReadAssignment(Line(), Current())) header_.components.emplace_back(assignment->value);
                ++line_;
            }
        }
        if (StartsWithWord(Current(), "Begin")) Block();
        while (line_ <= text_.LineCount() && StartsWithWord(Current(), "Attribute")) Attribute();
        header_.lineCount = static_cast<std::uint32_t>(line_ - 1);
        return std::move(header_);
    }

private:
    std::string_view Line() const { return text_.Line(line_); }
    std::string_view Current() const { return TrimBlanks(Line()); }

    // From a Begin line to its End, nested blocks and property groups included. A block left open
    // takes the rest of the file.
    void Block() {
        std::vector<int> open;
        std::vector<std::string> groups;
        for (; line_ <= text_.LineCount(); ++line_) {
            const std::string_view line = Line();
            std::string_view rest = TrimBlanks(line);
            if (StartsWithWord(rest, "BeginProperty")) {
                TakeWord(rest);
                groups.emplace_back(TakeWord(rest));
            } else if (StartsWithWord(rest, "EndProperty")) {
                if (!groups.empty()) groups.pop_back();
            } else if (StartsWithWord(rest, "Begin")) {
                TakeWord(rest);
                open.push_back(Begin(line, rest, open.empty() ? -1 : open.back()));
                groups.clear();
            } else if (StartsWithWord(rest, "End")) {
                open.pop_back();
                if (open.empty()) {
                    ++line_;
                    return;
                }
            } else if (!open.empty()) {
                Property(header_.objects[open.back()], groups, line, rest);
            }
        }
    }

    int Begin(std::string_view line, std::string_view rest, int container) {
        DesignerObject object;
        object.type = std::string(TakeWord(rest));
        const std::string_view name = TakeWord(rest);
        object.name = std::string(name);
        object.container = container;
        object.line = static_cast<std::uint32_t>(line_);
        object.column = name.empty() ? 1 : Column(line, name);
        header_.objects.push_back(std::move(object));
        return static_cast<int>(header_.objects.size()) - 1;
    }

    void Property(DesignerObject& object, const std::vector<std::string>& groups, std::string_view line,
                  std::string_view text) {
        const auto assignment = ReadAssignment(line, text);
        if (!assignment) return;
        // The designer nests property groups two or three deep; a name made of more is cut, so
        // that a deeply nested file does not give names as long as it is deep.
        constexpr std::size_t kNamedGroups = 8;
        std::string name;
        for (std::size_t n = 0; n < groups.size() && n < kNamedGroups; ++n) name += groups[n] + ".";
        name += assignment->name;
        if (groups.empty() && EqualsIgnoringAsciiCase(name, "Index")) {
            int index = 0;
            const auto [end, error] =
                std::from_chars(assignment->value.data(), assignment->value.data() + assignment->value.size(), index);
            if (error == std::errc()) object.index = index;
        }
        object.properties.push_back({std::move(name), std::string(assignment->value), static_cast<std::uint32_t>(line_)});
    }

    void Attribute() {
        const std::string_view line = Line();
        std::string_view rest = TrimBlanks(line);
        TakeWord(rest);
        if (auto assignment = ReadAssignment(line, rest)) {
            header_.attributes.push_back({std::string(assignment->name), std::string(assignment->value),
                                          static_cast<std::uint32_t>(line_),
                                          static_cast<std::uint32_t>(assignment->valueOffset) + 1});
        }
        ++line_;
    }

    const SourceText& text_;
    DesignerHeader header_;
    std::size_t line_ = 1;
};

}  // namespace

const DesignerProperty* DesignerObject::Property(std::string_view wanted) const {
    for (const DesignerProperty& property : properties) {
        if (EqualsIgnoringAsciiCase(property.name, wanted)) return &property;
    }
    return nullptr;
}

const DesignerAttribute* DesignerHeader::Attribute(std::string_view wanted) const {
    for (const DesignerAttribute& attribute : attributes) {
        if (EqualsIgnoringAsciiCase(attribute.name, wanted)) return &attribute;
    }
    return nullptr;
}

bool DesignerHeader::IsTrue(std::string_view name) const {
    const DesignerAttribute* attribute = Attribute(name);
    return attribute != nullptr && EqualsIgnoringAsciiCase(attribute->value, "True");
}

std::string DesignerHeader::VbName() const {
    if (const DesignerAttribute* name = Attribute("VB_Name")) return Unquoted(name->value);
    if (!objects.empty()) return objects.front().name;
    return {};
}

DesignerHeader ReadDesignerHeader(const SourceText& text) { return HeaderReader(text).Read(); }

std::string Unquoted(std::string_view value) {
    if (value.size() < 2 || value.front() != '"') return std::string(value);
    std::string out;
    for (std::size_t at = 1; at < value.size(); ++at) {
        if (value[at] != '"') {
            out += value[at];
        } else if (at + 1 < value.size() && value[at + 1] == '"') {
            out += '"';
            ++at;
        } else {
            break;
        }
    }
    return out;
}

}  // namespace pellorin::model
