#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace pellorin::site {

// The most bytes a component of a page's path holds; a longer one is shortened with a hash.
inline constexpr std::size_t kMostComponentBytes = 200;

// The path below the site's directory that mirrors a project entry's path: "\" and "/" both
// separate, and empty, ".", ".." and drive parts ("C:") are dropped, control characters become
// "_" and a part over kMostComponentBytes is shortened, so that no page can land outside the
// site, whatever the entry says. "file" when nothing is left.
std::string ConfinedPath(std::string_view entryPath);

// The last part of a path, after its last "\" or "/".
std::string_view LastPathPart(std::string_view path);

// The parts of a path with "/" between them: {"Forms", "frmMain.frm"}.
std::vector<std::string> PathParts(std::string_view path);

// Hands out page names that differ from every name handed out before, letter case aside (the site
// may be copied to a disk that ignores case): "a.frm.html", then "a.frm-2.html" ... A directory
// keeps the spelling it was first given, so "Forms/a" and "forms/b" end up side by side, and
// never has the name of a page ("index.html/x.bas" goes into "index.html-2/"). The stems are
// paths of plain components, as ConfinedPath makes them.
class PageNamer {
public:
    // A name that no page or directory has yet: `stem` + `suffix`, or `stem` + "-N" + `suffix`,
    // its last component within kMostComponentBytes.
    std::string Claim(std::string_view stem, std::string_view suffix);
    // Every name `stem` + "-N" + `suffix` for N from 2 to `last`, as if each had been claimed, at
    // once: a list with a page for every symbol may run over that many parts, and naming each
    // beforehand would cost a claim per symbol.
    void ClaimNumbered(std::string_view stem, std::string_view suffix, std::size_t last);
    // A directory of its own below the site's, for a name that may be empty: "Name/".
    std::string ClaimDirectory(std::string_view name);
    // Whether the name is taken, letter case aside.
    bool Taken(std::string_view path) const;

private:
    std::string SpelledDirectories(std::string_view path);
    // `base` + `suffix`, or else the first of `base` + "-N" + `suffix` that is free, N counted on
    // from where the last search for the same name stopped.
    std::string FirstFree(const std::string& base, std::string_view suffix);

    std::unordered_set<std::string> taken_;                        // lower case
    std::unordered_map<std::string, std::string> directories_;     // lower case -> as first spelled
    std::unordered_map<std::string, int> nextNumber_;              // lower case name -> N to try
    struct Numbered {
        std::string suffix;  // lower case
        std::size_t last;
    };
    std::unordered_map<std::string, std::vector<Numbered>> numbered_;  // lower case stem + "-"
};

}  // namespace pellorin::site
