#pragma once

#include <cstdio>
#include <string>

#include "cli/Arguments.h"
#include "cli/TerminalDisplay.h"
#include "platform/FileSystem.h"

namespace pellorin {

// What refuses `pellorin --site` before anything is written: a code page iconv does not know, or a
// project that is no .MAK, .VBP or .VBG file to be opened. Empty when all is well.
std::string CheckSiteArguments(FileSystem& fs, const Arguments& arguments, const std::string& project);

// `pellorin --site PROJECT OUTDIR` once PROJECT (absolute) is checked and OUTDIR (absolute) is
// there: the same exit statuses and output-directory lock as the default mode. The display shows
// the progress and the summary with what failed; a refusal goes to `err`. `keepModel`: the model
// is left for the process's exit to drop.
int RunSiteCommand(const Arguments& arguments, FileSystem& fs, const std::string& project, const std::string& directory,
                   TerminalDisplay& display, std::FILE* err, bool keepModel);

}  // namespace pellorin
