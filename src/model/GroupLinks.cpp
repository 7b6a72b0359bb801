#include "model/GroupLinks.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "model/CodeWalk.h"
#include "model/Names.h"
#include "platform/PathText.h"

namespace pellorin::model {

namespace {

bool IsTypeKind(SymbolKind kind) { return kind == SymbolKind::Type || kind == SymbolKind::Enum; }

// What one member shows the projects that refer to it, by name key.
struct Exposed {
    std::uint32_t project = 0;
    std::string nameKey;  // of the project, for Project.Class
    std::unordered_map<std::string, SymbolId> files;    // exposed classes and user controls
    std::unordered_map<std::string, SymbolId> globals;  // reached unqualified: the files too
};

Exposed ExposedBy(const ProjectModel& model, std::uint32_t project) {
    Exposed exposed;
    exposed.project = project;
    exposed.nameKey = NameKey(model.Name());
    for (const SourceFile& file : model.files) {
        const bool classLike = file.entry.kind == EntryKind::Class || file.entry.kind == EntryKind::UserControl;
        if (!classLike || !file.nameable || !file.header.IsTrue("VB_Exposed")) continue;
        exposed.files.emplace(NameKey(file.vbName), file.symbol);
        exposed.globals.emplace(NameKey(file.vbName), file.symbol);
        const bool global = file.header.IsTrue("VB_GlobalNameSpace");
        for (SymbolId id = file.firstSymbol; id < file.endSymbol; ++id) {
            const Symbol& symbol = model.symbols[id];
            if (!symbol.IsPublic() || id == file.symbol) continue;
            const bool member = symbol.scope == file.symbol;
            if (symbol.kind == SymbolKind::EnumMember || (member && IsTypeKind(symbol.kind)) ||
                (member && global && symbol.kind != SymbolKind::Control)) {
                exposed.globals.emplace(NameKey(symbol.name), id);
            }
        }
    }
    return exposed;
}

// The members a project's Reference=*\A and Object=*\A lines name.
std::vector<std::uint32_t> ReferencedMembers(const GroupModel& group, std::uint32_t project) {
    const ProjectModel& model = group.projects[project];
    const std::string directory(ParentOf(AbsolutePath(model.projectPath, "/")));
    std::vector<std::uint32_t> members;
    for (const auto* list : {&model.project.references, &model.project.components}) {
        for (const ProjectReference& reference : *list) {
            if (!reference.isProject) continue;
            const std::string wanted = AbsolutePath(reference.path, directory);
            for (std::uint32_t other = 0; other < group.projects.size(); ++other) {
                if (other != project && EqualsIgnoringAsciiCase(AbsolutePath(group.projects[other].projectPath, "/"), wanted) &&
                    std::find(members.begin(), members.end(), other) == members.end()) {
                    members.push_back(other);
                }
            }
        }
    }
    return members;
}

class MemberLinker {
public:
    MemberLinker(GroupModel& group, std::uint32_t project, std::vector<const Exposed*> referenced)
        : group_(group), project_(project), model_(group.projects[project]), referenced_(std::move(referenced)) {}

    void Run() {
        for (const SourceFile& file : model_.files) {
            linked_.clear();
            for (const Reference& reference : file.references) linked_.insert(Place(reference.line, reference.column));
            file_ = &file;
            WalkCode(file.source, file.header.lineCount, file.compiled,
                     [&](const Statement& s, const StatementShape& shape, Block) { Link(s, shape); });
        }
    }

private:
    static std::uint64_t Place(std::uint32_t line, std::uint32_t column) {
        return (static_cast<std::uint64_t>(line) << 32) | column;
    }

    // Whether the project's own names already answer to `key`: they come before any library.
    bool OwnName(const std::string& key) const {
        return file_->Member(key) != kNoSymbol || !model_.tables.Globals(key).empty() || !model_.tables.Files(key).empty() ||
               !model_.tables.Types(key).empty();
    }

    void Link(const Statement& s, const StatementShape& shape) {
        if (shape.kind == StatementKind::Ignored) return;
        const ProcedureBlock* block = file_->ProcedureAt(s.FirstLine());
        std::vector<std::size_t> defined = shape.names;
        defined.insert(defined.end(), shape.parameters.begin(), shape.parameters.end());
        for (std::size_t n = 0; n < s.size(); ++n) {
            if (!s.IsName(n) || std::find(defined.begin(), defined.end(), n) != defined.end()) continue;
            const std::uint32_t bracket = s.TextAt(n).starts_with('[') ? 1 : 0;
            if (linked_.count(Place(s.LineAt(n), s.ColumnAt(n) + bracket)) > 0) continue;
            AssignNameKey(key_, s.TextAt(n));
            const bool member = n > 0 && (s.IsOperator(n - 1, ".") || s.IsOperator(n - 1, "!"));
            const Exposed* qualifier = member ? ProjectBefore(s, n) : nullptr;
            if (member && qualifier == nullptr) continue;
            if (!member && ((block != nullptr && block->Declares(key_)) || OwnName(key_))) continue;
            const auto found = qualifier != nullptr ? FindIn(*qualifier) : FindUnqualified();
            if (found.second == kNoSymbol) continue;
            UseKind use = UseKind::Plain;
            if (n > 0 && s.IsKeyword(n - 1, "new")) use = UseKind::New;
            if (n > 0 && (s.IsKeyword(n - 1, "as") || s.IsKeyword(n - 1, "implements"))) use = UseKind::TypeName;
            const std::size_t at = member ? n - 2 : n;
            if (at > 0 && s.IsKeyword(at - 1, "new")) use = UseKind::New;
            group_.crossReferences.push_back(
                {project_, found.first,
                 Reference{found.second, file_->id, s.LineAt(n), s.ColumnAt(n) + bracket,
                           static_cast<std::uint32_t>(SpelledName(s.TextAt(n)).size()),
                           block != nullptr ? block->symbol : kNoSymbol, use}});
        }
    }

    // The referenced member whose project name stands before the "." at n - 1.
    const Exposed* ProjectBefore(const Statement& s, std::size_t n) const {
        // A project may be named like a keyword ("Lib").
        const bool word = n >= 2 && (s.IsName(n - 2) || s.KindAt(n - 2) == TokenKind::Keyword);
        if (!word || (n >= 3 && (s.IsOperator(n - 3, ".") || s.IsOperator(n - 3, "!")))) return nullptr;
        const std::string key = NameKey(s.TextAt(n - 2));
        if (OwnName(key)) return nullptr;
        for (const Exposed* exposed : referenced_) {
            if (exposed->nameKey == key) return exposed;
        }
        return nullptr;
    }

    // A class or user control of the member named before the ".".
    std::pair<std::uint32_t, SymbolId> FindIn(const Exposed& member) const {
        const auto found = member.files.find(key_);
        return {member.project, found == member.files.end() ? kNoSymbol : found->second};
    }

    // Exactly one referenced member must expose the name.
    std::pair<std::uint32_t, SymbolId> FindUnqualified() const {
        std::pair<std::uint32_t, SymbolId> result{0, kNoSymbol};
        for (const Exposed* exposed : referenced_) {
            const auto found = exposed->globals.find(key_);
            if (found == exposed->globals.end()) continue;
            if (result.second != kNoSymbol) return {0, kNoSymbol};
            result = {exposed->project, found->second};
        }
        return result;
    }

    GroupModel& group_;
    std::uint32_t project_;
    const ProjectModel& model_;
    std::vector<const Exposed*> referenced_;
    const SourceFile* file_ = nullptr;
    std::unordered_set<std::uint64_t> linked_;
    std::string key_;
};

}  // namespace

void LinkGroupMembers(GroupModel& group) {
    std::vector<Exposed> exposed;
    for (std::uint32_t p = 0; p < group.projects.size(); ++p) exposed.push_back(ExposedBy(group.projects[p], p));
    for (std::uint32_t p = 0; p < group.projects.size(); ++p) {
        std::vector<const Exposed*> referenced;
        for (std::uint32_t member : ReferencedMembers(group, p)) referenced.push_back(&exposed[member]);
        if (!referenced.empty()) MemberLinker(group, p, std::move(referenced)).Run();
    }
}

}  // namespace pellorin::model
