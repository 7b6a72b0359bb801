#pragma once

#include <cstdio>

#include "platform/FileSystem.h"

namespace pellorin {

// Exit statuses of `pellorin PROJECT OUTDIR`.
enum ExitStatus { kClean = 0, kStepsFailed = 1, kRefused = 2 };

// What a run frees before it returns: everything, or, for a process that exits right after, all
// but the site's model, which the system drops faster at exit.
enum class Teardown { Everything, AllButTheModel };

// The whole command: as if the user had picked PROJECT with Browse, typed OUTDIR, left the
// box (a missing directory is made, one level) and pressed Convert. `showProgress` when standard
// error is a terminal, of `columns` characters.
int RunCommandLine(int argc, char** argv, FileSystem& fs, std::FILE* out, std::FILE* err, bool showProgress,
                   int columns = 80, Teardown teardown = Teardown::Everything);

}  // namespace pellorin
