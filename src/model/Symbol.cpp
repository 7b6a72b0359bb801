#include "model/Symbol.h"

namespace pellorin::model {

const char* SymbolKindName(SymbolKind kind) {
    switch (kind) {
    case SymbolKind::File: return "file";
    case SymbolKind::Form: return "form";
    case SymbolKind::Module: return "module";
    case SymbolKind::Class: return "class";
    case SymbolKind::UserControl: return "usercontrol";
    case SymbolKind::Control: return "control";
    case SymbolKind::Sub: return "sub";
    case SymbolKind::Function: return "function";
    case SymbolKind::Property: return "property";
    case SymbolKind::Declare: return "declare";
    case SymbolKind::Event: return "event";
    case SymbolKind::Variable: return "variable";
    case SymbolKind::Constant: return "constant";
    case SymbolKind::Type: return "type";
    case SymbolKind::Enum: return "enum";
    case SymbolKind::EnumMember: return "enummember";
    case SymbolKind::Local: return "local";
    case SymbolKind::Parameter: return "parameter";
    case SymbolKind::Label: return "label";
    case SymbolKind::Field: return "field";
    }
    return "";
}

const char* UseKindName(UseKind kind) {
    switch (kind) {
    case UseKind::Plain: return "use";
    case UseKind::Call: return "call";
    case UseKind::New: return "new";
    case UseKind::TypeName: return "type";
    case UseKind::Show: return "show";
    case UseKind::Load: return "load";
    case UseKind::Unload: return "unload";
    case UseKind::Result: return "result";
    }
    return "";
}

}  // namespace pellorin::model
