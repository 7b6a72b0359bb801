#include "model/GroupLinks.h"

#include <algorithm>
#include <unordered_map>

#include "model/CodeWalk.h"
#include "model/EventBinding.h"
#include "model/GroupValues.h"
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
    std::unordered_map<std::string, SymbolId> types;    // the files and their Public Types and Enums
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
        exposed.types.emplace(NameKey(file.vbName), file.symbol);
        const bool global = file.header.IsTrue("VB_GlobalNameSpace");
        for (SymbolId id = file.firstSymbol; id < file.endSymbol; ++id) {
            const Symbol& symbol = model.symbols[id];
            if (!symbol.IsPublic() || id == file.symbol) continue;
            const bool member = symbol.scope == file.symbol;
            if (symbol.kind == SymbolKind::EnumMember || (member && IsTypeKind(symbol.kind)) ||
                (member && global && symbol.kind != SymbolKind::Control)) {
                exposed.globals.emplace(NameKey(symbol.name), id);
            }
            if (member && IsTypeKind(symbol.kind)) exposed.types.emplace(NameKey(symbol.name), id);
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

// What exactly one of the members exposes as `key` among `names` (its globals or its types), as
// (member, symbol); kNoSymbol when none does or more than one: the compiler would call it ambiguous.
using ExposedNames = std::unordered_map<std::string, SymbolId> Exposed::*;
std::pair<std::uint32_t, SymbolId> SoleExposed(const std::vector<const Exposed*>& members, ExposedNames names,
                                               const std::string& key) {
    std::pair<std::uint32_t, SymbolId> result{0, kNoSymbol};
    for (const Exposed* exposed : members) {
        const auto found = (exposed->*names).find(key);
        if (found == (exposed->*names).end()) continue;
        if (result.second != kNoSymbol) return {0, kNoSymbol};
        result = {exposed->project, found->second};
    }
    return result;
}

// The declarations of `model` whose written type ("Basket", "Lib.Basket", "Lib.Rec()") names what a
// member it refers to exposes, where its own types name nothing of that name.
std::vector<ForeignType> ForeignTypesOf(const ProjectModel& model, const std::vector<const Exposed*>& referenced) {
    std::vector<ForeignType> foreign;
    for (SymbolId id = 0; id < model.symbols.size(); ++id) {
        const Symbol& symbol = model.symbols[id];
        if (symbol.type.empty() || symbol.typeSymbol != kNoSymbol) continue;
        std::string_view written = symbol.type;
        if (written.ends_with("()")) written.remove_suffix(2);
        const std::size_t dot = written.find('.');
        std::vector<const Exposed*> members = referenced;
        if (dot != std::string_view::npos) {
            const std::string qualifier = NameKey(written.substr(0, dot));
            std::erase_if(members, [&](const Exposed* exposed) { return exposed->nameKey != qualifier; });
            written.remove_prefix(dot + 1);
        }
        const std::string key = NameKey(written);
        if (dot == std::string_view::npos && (!model.tables.Files(key).empty() || !model.tables.Types(key).empty())) continue;
        const auto [project, type] = SoleExposed(members, &Exposed::types, key);
        if (type != kNoSymbol) foreign.push_back({id, project, type});
    }
    return foreign;
}

// The event procedures of `project` whose control or WithEvents variable is of a type another
// member exposes, each with the Event of that type it handles.
std::vector<ForeignHandler> ForeignHandlersOf(const GroupModel& group, std::uint32_t project) {
    const ProjectModel& model = group.projects[project];
    std::vector<ForeignHandler> foreign;
    for (SymbolId id = 0; id < model.symbols.size(); ++id) {
        const Symbol& handler = model.symbols[id];
        if (handler.handles == kNoSymbol || handler.handlesEvent != kNoSymbol) continue;
        const ForeignType* type = group.ForeignTypeOf(project, handler.handles);
        if (type == nullptr || model.symbols[handler.handles].array) continue;
        const ProjectModel& declaring = group.projects[type->project];
        if (declaring.FileOf(type->type).symbol != type->type) continue;  // a Type or Enum raises nothing
        const SymbolId event = HandledEvent(handler, model.symbols[handler.handles],
                                            declaring.FileOf(type->type), declaring.symbols);
        if (event != kNoSymbol) foreign.push_back({id, type->project, event});
    }
    return foreign;
}

class MemberLinker {
public:
    MemberLinker(GroupModel& group, const GroupValues& values, std::uint32_t project, std::vector<const Exposed*> referenced)
        : group_(group), values_(values), project_(project), model_(group.projects[project]),
          referenced_(std::move(referenced)) {}

    void Run() {
        for (const SourceFile& file : model_.files) {
            linked_.clear();
            withs_.clear();
            for (const Reference& reference : file.references) {
                linked_.emplace(Place(reference.line, reference.column), reference.symbol);
            }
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
        if (shape.kind == StatementKind::ProcedureStart || shape.kind == StatementKind::ProcedureEnd) withs_.clear();
        if (shape.kind == StatementKind::Ignored) return;
        if (s.IsKeyword(0, "end") && s.IsKeyword(1, "with")) {
            if (!withs_.empty()) withs_.pop_back();
            return;
        }
        block_ = file_->ProcedureAt(s.FirstLine());
        defined_ = shape.names;
        defined_.insert(defined_.end(), shape.parameters.begin(), shape.parameters.end());
        ends_.assign(s.size(), {});
        indexed_.assign(s.size(), {});
        opens_.clear();
        for (std::size_t n = 0; n < s.size(); ++n) {
            if (s.IsOperator(n, "(")) {
                opens_.push_back(n > 0 && s.IsName(n - 1) ? n - 1 : kNoName);
            } else if (s.IsOperator(n, ")")) {
                if (!opens_.empty() && opens_.back() != kNoName) ends_[n] = indexed_[opens_.back()];
                if (!opens_.empty()) opens_.pop_back();
            } else if (s.IsName(n) && std::find(defined_.begin(), defined_.end(), n) == defined_.end() &&
                       !s.IsOperator(n + 1, ":=")) {
                Step(s, n);
            }
        }
        if (s.IsKeyword(0, "with")) withs_.push_back(ends_.empty() ? MemberValue{} : ends_.back());
    }

    // The name at `n`: what the member's own resolution linked it to, else what another member
    // exposes; and what it gives the next step of its chain.
    void Step(const Statement& s, std::size_t n) {
        const std::uint32_t bracket = s.TextAt(n).starts_with('[') ? 1 : 0;
        if (const auto own = linked_.find(Place(s.LineAt(n), s.ColumnAt(n) + bracket)); own != linked_.end()) {
            Gives(n, project_, own->second);
            return;
        }
        AssignNameKey(key_, s.TextAt(n));
        const bool member = n > 0 && (s.IsOperator(n - 1, ".") || s.IsOperator(n - 1, "!"));
        // Tagged by what stands before the name, or before Project in Project.Name.
        const std::size_t at = member ? n - 2 : n;
        UseKind use = UseKind::Plain;
        if (at > 0 && s.IsKeyword(at - 1, "new")) use = UseKind::New;
        if (at > 0 && (s.IsKeyword(at - 1, "as") || s.IsKeyword(at - 1, "implements"))) use = UseKind::TypeName;
        std::pair<std::uint32_t, SymbolId> found{0, kNoSymbol};
        if (const Exposed* qualifier = member ? ProjectBefore(s, n) : nullptr) {
            found = FindIn(*qualifier, use);
        } else if (member) {
            const MemberValue before = QualifierOf(s, n);
            // The member's own objects were resolved with it.
            if (before.Known() && before.project != project_) found = {before.project, values_.MemberOf(before, key_)};
        } else if ((block_ == nullptr || !block_->Declares(key_)) && !OwnName(key_)) {
            found = SoleExposed(referenced_, &Exposed::globals, key_);
        }
        if (found.second == kNoSymbol) return;
        group_.crossReferences.push_back(
            {project_, found.first,
             Reference{found.second, file_->id, s.LineAt(n), s.ColumnAt(n) + bracket,
                       static_cast<std::uint32_t>(SpelledName(s.TextAt(n)).size()),
                       block_ != nullptr ? block_->symbol : kNoSymbol, use}});
        if (use == UseKind::New) {
            ends_[n] = values_.InstanceOf(found.first, found.second);
        } else {
            Gives(n, found.first, found.second);
        }
    }

    void Gives(std::size_t n, std::uint32_t project, SymbolId symbol) {
        ends_[n] = values_.ValueOf(project, symbol, false);
        indexed_[n] = values_.ValueOf(project, symbol, true);
    }

    // What stands before the "." or "!" at n - 1: the expression ending just before it; inside
    // With, after anything that ends none (an operator, If, Call), the With's.
    MemberValue QualifierOf(const Statement& s, std::size_t n) const {
        if (n >= 2 && (s.IsName(n - 2) || s.IsOperator(n - 2, ")"))) return ends_[n - 2];
        // Me's members are the member's own; ".." and "!." lead nowhere.
        if (n >= 2 && (s.IsKeyword(n - 2, "me") || s.IsOperator(n - 2, ".") || s.IsOperator(n - 2, "!"))) return {};
        return withs_.empty() ? MemberValue{} : withs_.back();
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

    // A class or user control of the member named before the "."; as a type, a Public Type or Enum too.
    std::pair<std::uint32_t, SymbolId> FindIn(const Exposed& member, UseKind use) const {
        const auto& named = use == UseKind::TypeName ? member.types : member.files;
        const auto found = named.find(key_);
        return {member.project, found == named.end() ? kNoSymbol : found->second};
    }

    static constexpr std::size_t kNoName = static_cast<std::size_t>(-1);

    GroupModel& group_;
    const GroupValues& values_;
    std::uint32_t project_;
    const ProjectModel& model_;
    std::vector<const Exposed*> referenced_;
    const SourceFile* file_ = nullptr;
    const ProcedureBlock* block_ = nullptr;
    std::unordered_map<std::uint64_t, SymbolId> linked_;  // the member's own references, by place
    std::vector<std::size_t> defined_;  // the names the statement defines
    std::vector<MemberValue> ends_;     // by token: the value of the expression ending there
    std::vector<MemberValue> indexed_;  // by name: its value with "(...)" after it
    std::vector<std::size_t> opens_;    // per open "(": the name before it, or kNoName
    std::vector<MemberValue> withs_;    // the values of the With blocks the statement is in
    std::string key_;
};

}  // namespace

void LinkGroupMembers(GroupModel& group) {
    std::vector<Exposed> exposed;
    for (std::uint32_t p = 0; p < group.projects.size(); ++p) exposed.push_back(ExposedBy(group.projects[p], p));
    std::vector<std::vector<const Exposed*>> referenced(group.projects.size());
    group.foreignTypes.resize(group.projects.size());
    for (std::uint32_t p = 0; p < group.projects.size(); ++p) {
        for (std::uint32_t member : ReferencedMembers(group, p)) referenced[p].push_back(&exposed[member]);
        group.foreignTypes[p] = ForeignTypesOf(group.projects[p], referenced[p]);
    }
    group.foreignHandlers.resize(group.projects.size());
    for (std::uint32_t p = 0; p < group.projects.size(); ++p) group.foreignHandlers[p] = ForeignHandlersOf(group, p);
    // Chains step from one member into another, through the declarations of both.
    const GroupValues values(group);
    for (std::uint32_t p = 0; p < group.projects.size(); ++p) {
        if (!referenced[p].empty()) MemberLinker(group, values, p, std::move(referenced[p])).Run();
    }
}

}  // namespace pellorin::model
