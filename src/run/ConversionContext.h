#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace pellorin {

// All state of the converter, owned by the main window and living as long as it. Tables are
// indexed from 0 but filled from row 1; their capacity is their highest index, and none grows.
struct ConversionContext {
    static constexpr int kMaxForms = 200;
    static constexpr int kMaxModules = 50;
    static constexpr int kMaxGlobalSubs = 100;
    static constexpr int kMaxGlobalFunctions = 100;
    static constexpr int kRefSlots = 100;      // calling forms recorded per global procedure
    static constexpr int kCallNames = 100;     // distinct names recorded per file
    static constexpr int kCallFiles = 100;     // files that have a column in the call tables

    struct GlobalSub {
        std::string name;
        int module = 0;
    };
    struct GlobalFunction {
        std::string name;
        std::string module;  // the module's row as decimal digits
    };

    // Row f: [1] the form file as the project lists it, upper case; [2] the form's name.
    std::array<std::array<std::string, 3>, kMaxForms + 1> FormTable;
    std::array<std::string, kMaxModules + 1> ModuleTable;
    std::array<GlobalSub, kMaxGlobalSubs + 1> GlobalSubTable;
    std::array<GlobalFunction, kMaxGlobalFunctions + 1> GlobalFunctionTable;
    std::string ProgramVersion;
    std::string ProjectDir;
    std::string OutDir;
    std::string LinkPrefix;
    std::string ProjectFileName;
    std::string PhaseText;
    int GlobalFunctionCount = 0;
    int GlobalSubCount = 0;
    int ModuleCount = 0;
    std::int16_t FormCount = 0;
    std::string FileKind;
    std::string SourcePath;
    // The current file's entry less its extension, confined to the output directory: the
    // name of a form's listing page and of every link to it.
    std::string SourceBase;
    std::string TempPath;
    std::string PagePath;
    int ProjectVersion = 0;
    std::int16_t FileIndex = 0;
    // [slot][procedure]: the forms that call each global Sub or Function, in slot order.
    std::array<std::array<std::int16_t, kMaxGlobalSubs + 1>, kRefSlots + 1> SubRefForms{};
    std::array<std::int16_t, kMaxGlobalSubs + 1> SubRefNext{};
    std::array<std::int16_t, kMaxGlobalFunctions + 1> FunctionRefNext{};
    std::array<std::array<std::int16_t, kMaxGlobalFunctions + 1>, kRefSlots + 1> FunctionRefForms{};
    // [k][file]: the distinct names each file calls and the module of each, 0 for its own.
    std::array<std::array<std::string, kCallFiles + 1>, kCallNames + 1> CallNames;
    std::array<std::array<std::int16_t, kCallFiles + 1>, kCallNames + 1> CallModules{};

    // How the run writes its pages: links relative to each page instead of from LinkPrefix, and
    // the character set the pages declare (none when empty).
    bool RelativeLinks = false;
    std::string Charset;

    // Files that could not be opened while the project was read; they are not converted.
    std::array<bool, kMaxForms + 1> FormUnreadable{};
    std::array<bool, kMaxModules + 1> ModuleUnreadable{};
    // Row f: the name of the form's listing page and of every link to it, less ".htm": its
    // entry less the extension, made distinct from every other page of the run.
    std::array<std::string, kMaxForms + 1> FormListingBase;

    // The start-up values, set when the main window loads.
    void Initialise();
    // The reference and call tables back at their start-up values, so that a run shows
    // nothing of an earlier one.
    void ClearReferences();
};

}  // namespace pellorin
