#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileSystem.h"
#include "site/SitePlan.h"
#include "site/skeleton/Site.h"

namespace pellorin::site {

// However its input is made, a site takes at most twelve times the bytes of its source and a
// fixed allowance. The source is every file the site was made from as it lies in `fs`: the
// project files, the code and the binary files of forms.
std::size_t SourceBytes(const Site& site, FileSystem& fs);
std::size_t OutputBound(std::size_t sourceBytes, const PageBudget& budget);

// Room kept on each index page for the notice of what was left out.
inline constexpr std::size_t kLeftOutNoticeRoom = 8192;

// The files of `files` (each of `sizes[n]` bytes as made) that a site of at most `bound` bytes
// leaves out, in file order. A file is left out only for a note smaller than itself; those kept
// always (the index, the assets, the search) are never; the others keep their place in the order
// of how much they are worth (SiteFile::keeping), and within that in the order of the files.
// The same files and sizes give the same answer.
std::vector<std::size_t> FilesLeftOut(const std::vector<SiteFile>& files, const std::vector<std::size_t>& sizes,
                                      std::size_t bound);

// What stands in for the file at `path` of a site whose index is `index`: a page that says it was
// left out and why, or for a script or data file, what its kind reads as nothing.
std::string LeftOutNote(std::string_view path, std::string_view index, std::size_t bound);

// The index pages' notice of the files left out: how many, and the first of them by name.
std::string LeftOutNotice(const std::vector<SiteFile>& files, const std::vector<std::size_t>& leftOut,
                          std::size_t bound);

}  // namespace pellorin::site
