#pragma once

#include <map>
#include <string>


namespace pellorin::site::testing {

// Every file below `directory` on the disk, by its path below it ("/" between parts).
std::map<std::string, std::string> FilesBelow(const std::string& directory);

// What the broken links of a site are, one line each: "page: href (missing|fragment|outside)";
// empty when every link of every page resolves. Follows href and src of every .html file.
std::string BrokenLinks(const std::map<std::string, std::string>& files);

// The pages that cannot be reached from index.html by following links, one a line.
std::string UnreachablePages(const std::map<std::string, std::string>& files);

}  // namespace pellorin::site::testing
