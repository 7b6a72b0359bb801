#pragma once

#include <string>
#include <string_view>

#include "platform/FileSystem.h"

namespace pellorin {

// Where the window proposes to write pages: never among the project's sources, and never into
// a directory of the system or one the user cannot write, such as an installed program's own.

// A new folder beside the project file, named after it: "/vb/Sales/Sales.vbp" gives
// "/vb/Sales/Sales-html". Empty for a path without a directory.
std::string FolderBesideProject(std::string_view projectPath, char separator);

// What an empty output box is given when it is entered: the folder beside the project when one
// is named, else the program's directory when the user may write there, else nothing.
std::string ProposalForEmptyBox(FileSystem& fs, std::string_view projectText, char separator);

// Convert into the proposed folder accepts the proposal: it is made when missing. Any other
// directory is left to the run's own check; so is a failure to make it.
void MakeProposedFolder(FileSystem& fs, std::string_view projectText, const std::string& directoryText, char separator);

// /usr, /bin, /etc, /opt and the like, and everything beneath them.
bool IsSystemDirectory(std::string_view path);

}  // namespace pellorin
