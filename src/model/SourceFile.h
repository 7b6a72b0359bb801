#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/Companion.h"
#include "model/ConditionalCompilation.h"
#include "model/DesignerHeader.h"
#include "model/LexedSource.h"
#include "model/ProjectFile.h"
#include "model/Symbol.h"

namespace pellorin::model {

// A Sub, Function or Property procedure from its first line to its End line.
struct ProcedureBlock {
    SymbolId symbol;
    std::uint32_t firstLine;
    std::uint32_t lastLine;
    PropertyAccessor accessor = kGet;  // which property procedure this block is
    std::uint32_t nameLine = 0;        // of the procedure's name on its first line
    std::uint32_t nameColumn = 0;
    // Its parameters and locals, and its line labels, by name key, sorted; the first declaration
    // of a key where two branches of an #If declare it.
    std::vector<std::pair<std::string, SymbolId>> locals;
    std::vector<std::pair<std::string, SymbolId>> labels;

    bool Declares(const std::string& key) const { return Local(key) != kNoSymbol; }
    SymbolId Local(const std::string& key) const;
    SymbolId LabelNamed(const std::string& key) const;
};

struct StringLiteral {
    std::uint32_t line;
    std::uint32_t column;  // of the opening quote
    std::string text;      // between the quotes, "" read as one quote; bytes of the file's code page
};

// One source file of the project, read, lexed and resolved.
struct SourceFile {
    FileId id = 0;
    ProjectEntry entry;
    std::string diskPath;  // the path it was read from
    std::string encoding;  // the code page it is decoded from
    LexedSource source;
    DesignerHeader header;
    CompiledLines compiled;  // the lines #If leaves out, which are read as text only
    std::vector<CompanionFile> companions;  // the binary files its header's properties point into
    std::string vbName;     // VB_Name, else the designer's name, else the project key, else the file name
    bool nameable = true;   // whether code can name it (a VB3 module has no name)
    SymbolId symbol = kNoSymbol;  // the file's own symbol
    SymbolId firstSymbol = 0;     // its symbols are firstSymbol .. endSymbol - 1 of the model
    SymbolId endSymbol = 0;
    std::vector<ProcedureBlock> procedures;  // in file order
    std::vector<SymbolId> implements;        // the classes named by its Implements lines
    std::vector<StringLiteral> strings;      // of its code, header left out
    std::vector<Reference> references;       // in file order
    // Its symbols by name key, as its own code names them: members, controls, enum members.
    std::unordered_map<std::string, SymbolId> members;

    // The text of `line` from byte column `begin` up to but not including `end` (1-based; end 0 is
    // the end of the line), decoded to UTF-8.
    std::string Utf8(std::uint32_t line, std::uint32_t begin = 1, std::uint32_t end = 0) const;
    // The procedure block holding `line`, or null.
    const ProcedureBlock* ProcedureAt(std::uint32_t line) const;
    SymbolId Member(const std::string& key) const;
};

}  // namespace pellorin::model
