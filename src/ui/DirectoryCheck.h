#pragma once

#include <string>

#include "platform/Display.h"
#include "platform/FileSystem.h"
#include "run/ConversionContext.h"

namespace pellorin {

enum class DirectoryCheckResult {
    Exists,        // it is now the current directory
    Made,          // missing; the user agreed and it was made (or making it failed unreported)
    CannotMake,    // missing, and its parent too: message 2, the focus back in the box
    Declined,      // missing; the user said No, and the folder beside the project was proposed
    Unchecked,     // the current directory could not be changed for another reason
};

// The check when the focus leaves txtOutDir: a directory that does not exist is offered for
// creation; refused, the box gets the folder beside the project.
DirectoryCheckResult CheckOutputDirectory(const ConversionContext& ctx, FileSystem& fs, Display& display,
                                          const std::string& directoryText);

}  // namespace pellorin
