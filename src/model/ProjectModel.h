#pragma once

#include <string>
#include <vector>

#include "model/EntryFiles.h"
#include "model/ForEachIndex.h"
#include "model/ProjectFile.h"
#include "model/ProjectTables.h"
#include "model/SourceFile.h"
#include "model/Symbol.h"
#include "platform/FileSystem.h"

namespace pellorin::model {

// A file that could not be read, or another reason the model is incomplete.
struct Problem {
    std::string file;  // as the project lists it, or the project's own path
    std::string reason;
};

// A whole project: every source file its project file lists and can be read, every symbol they
// define and every use of one in their code.
struct ProjectModel {
    std::string projectPath;  // as given
    bool projectFileRead = false;
    ProjectFile project;
    std::string codePage;  // what files that are not UTF-8 are decoded from
    bool codePageDetected = false;
    std::vector<SourceFile> files;  // in the order the project lists them; a FileId is an index
    std::vector<Symbol> symbols;    // a SymbolId is an index; each file's symbols are together
    ProjectTables tables;
    std::vector<Problem> problems;
    std::string sourceRoot;  // the folder its files must lie below, relative to its own; empty: none

    // The project's Name=, else the project file's name without its extension.
    std::string Name() const;
    const SourceFile& FileOf(SymbolId symbol) const { return files[symbols[symbol].file]; }
    // The text of the statement that defines `symbol`, in UTF-8 and on one line, continuations
    // joined: "Public Function Total(a As Long) As Long"; a control's Begin line. A longer one is
    // cut at kDefinitionCharacters, as every use of the symbol repeats it.
    std::string DefinitionText(SymbolId symbol) const;
    static constexpr std::size_t kDefinitionCharacters = 200;
    // The startup object: Startup="Sub Main" is the one Public Sub Main of a module, another
    // Startup= names a form; without the setting the first form listed (VB4 projects that start
    // with their first form), except in a VB3 project whose first file is a module and that has a
    // Sub Main: that starts. kNoSymbol when none, as for Startup="(None)".
    SymbolId StartupSymbol() const;
    SymbolId SubMain() const;  // a module's Sub Main, kNoSymbol when none
};

struct ModelOptions {
    std::string codePage;  // empty: detect it from the project's files
    ReadRules reading;
    ForEachIndex forEach = ForEachInOrder;
};

// Reads the project file at `projectPath` and every source file it lists, through `fs`. Reading,
// decoding, lexing, the designer header, the collection of definitions, their numbering and the
// resolution of uses run per file through `options.forEach`.
ProjectModel BuildProjectModel(FileSystem& fs, const std::string& projectPath, const ModelOptions& options = {});

// The code page the project's files are written in, found as BuildProjectModel finds it when
// none is given: from their bytes of 0x80 and above, else windows-1252.
std::string DetectProjectCodePage(FileSystem& fs, const std::string& projectPath);

}  // namespace pellorin::model
