#include "site/skeleton/FileKinds.h"

#include <string>

#include "model/Names.h"

namespace pellorin::site {

std::string_view FileKindLabel(const model::SourceFile& file) {
    switch (file.entry.kind) {
    case model::EntryKind::Form: {
        const std::string_view type =
            file.header.objects.empty() ? std::string_view{} : std::string_view(file.header.objects.front().type);
        const bool mdi = model::EqualsIgnoringAsciiCase(type, "VB.MDIForm") || model::EqualsIgnoringAsciiCase(type, "MDIForm");
        return mdi ? "MDI form" : "Form";
    }
    case model::EntryKind::Module: return "Module";
    case model::EntryKind::Class: return "Class";
    case model::EntryKind::UserControl: return "User control";
    case model::EntryKind::PropertyPage: return "Property page";
    case model::EntryKind::UserDocument: return "User document";
    case model::EntryKind::Designer: return "Designer";
    }
    return "File";
}

std::string_view FileKindPlural(model::EntryKind kind) {
    switch (kind) {
    case model::EntryKind::Form: return "Forms";
    case model::EntryKind::Module: return "Modules";
    case model::EntryKind::Class: return "Classes";
    case model::EntryKind::UserControl: return "User controls";
    case model::EntryKind::PropertyPage: return "Property pages";
    case model::EntryKind::UserDocument: return "User documents";
    case model::EntryKind::Designer: return "Designers";
    }
    return "Files";
}

std::string SymbolKindLabel(const model::Symbol& symbol) {
    using model::SymbolKind;
    switch (symbol.kind) {
    case SymbolKind::File: return "File";
    case SymbolKind::Form: return "Form";
    case SymbolKind::Module: return "Module";
    case SymbolKind::Class: return "Class";
    case SymbolKind::UserControl: return "User control";
    case SymbolKind::Control: return symbol.indexes.empty() ? "Control" : "Control array";
    case SymbolKind::Sub: return "Sub";
    case SymbolKind::Function: return "Function";
    case SymbolKind::Property: {
        std::string label = "Property";
        const char* separator = " ";
        static constexpr std::pair<model::PropertyAccessor, const char*> kAccessors[] = {
            {model::kGet, "Get"}, {model::kLet, "Let"}, {model::kSet, "Set"}};
        for (const auto& [bit, word] : kAccessors) {
            if ((symbol.accessors & bit) == 0) continue;
            label += separator;
            label += word;
            separator = "/";
        }
        return label;
    }
    case SymbolKind::Declare: return "Declare";
    case SymbolKind::Event: return "Event";
    case SymbolKind::Variable: return symbol.withEvents ? "Variable (WithEvents)" : "Variable";
    case SymbolKind::Constant: return "Constant";
    case SymbolKind::Type: return "Type";
    case SymbolKind::Enum: return "Enum";
    case SymbolKind::EnumMember: return "Enum member";
    case SymbolKind::Local: return "Local";
    case SymbolKind::Parameter: return "Parameter";
    case SymbolKind::Label: return "Label";
    case SymbolKind::Field: return "Field";
    }
    return "Symbol";
}

bool IsProcedure(model::SymbolKind kind) {
    return kind == model::SymbolKind::Sub || kind == model::SymbolKind::Function || kind == model::SymbolKind::Property;
}

}  // namespace pellorin::site
