#pragma once

#include <cstdio>

#include "cli/Arguments.h"
#include "platform/FileSystem.h"

namespace pellorin {

// `pellorin --site PROJECT OUTDIR`: the same checks, exit statuses and output-directory lock as
// the default mode, then the project site. Progress goes to standard error when it is a terminal;
// the summary and what failed go to standard output.
int RunSiteCommand(const Arguments& arguments, FileSystem& fs, std::FILE* out, std::FILE* err, bool showProgress);

}  // namespace pellorin
