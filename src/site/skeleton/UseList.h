#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "site/skeleton/SiteMap.h"

namespace pellorin::site {

class Site;

// The part of a line that a use's entry shows: the line without its indentation, and of a line
// longer than kWholeLine only so many bytes either side of the use, so that a line of many uses
// is not repeated whole for each.
struct UseExcerpt {
    std::string_view text;
    bool cutBefore = false;
    bool cutAfter = false;
};
UseExcerpt ExcerptAround(std::string_view line, std::size_t useBegin, std::size_t useLength);
inline constexpr std::size_t kWholeLine = 300;
inline constexpr std::size_t kExcerptEitherSide = 120;

// Writes uses as list items that read like search results: "Forms/frmMain.frm:12" linking to
// the line, then the line's text. One writer serves one page.
class UseListWriter {
public:
    UseListWriter(const Site& site, std::string_view page) : site_(site), page_(page) {}

    void Item(std::string& out, const Use& use);
    // The uses as an <ol class="uses">; nothing when there are none.
    void List(std::string& out, std::span<const Use> uses);

private:
    // What the items of uses on one code page share.
    struct Target {
        std::string href;   // of the page, from this one
        std::string place;  // the file's path, and the project of a use in another, escaped
        bool decoded = false;  // the file's lines are decoded from its code page
    };
    const Target& TargetOf(const Use& use, const CodePart& part);

    const Site& site_;
    std::string page_;
    std::unordered_map<std::uint64_t, Target> targets_;  // by project, file and part
};

}  // namespace pellorin::site
