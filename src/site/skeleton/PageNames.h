#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace pellorin::site {

// The path below the site's directory that mirrors a project entry's path: "\" and "/" both
// separate, and empty, ".", ".." and drive parts ("C:") are dropped, so that no page can land
// outside the site, whatever the entry says. "file" when nothing is left.
std::string ConfinedPath(std::string_view entryPath);

// The last part of a path, after its last "\" or "/".
std::string_view LastPathPart(std::string_view path);

// The parts of a path with "/" between them: {"Forms", "frmMain.frm"}.
std::vector<std::string> PathParts(std::string_view path);

// Hands out page names that differ from every name handed out before, letter case aside (the site
// may be copied to a disk that ignores case): "a.frm.html", then "a.frm-2.html" ... A directory
// keeps the spelling it was first given, so "Forms/a" and "forms/b" end up side by side.
class PageNamer {
public:
    // A name that no page has yet: `stem` + `suffix`, or `stem` + "-N" + `suffix`.
    std::string Claim(std::string_view stem, std::string_view suffix);
    // Whether the name is taken, letter case aside.
    bool Taken(std::string_view path) const;

private:
    std::string SpelledDirectories(std::string_view path);

    std::unordered_set<std::string> taken_;                        // lower case
    std::unordered_map<std::string, std::string> directories_;     // lower case -> as first spelled
};

}  // namespace pellorin::site
