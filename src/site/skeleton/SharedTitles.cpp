#include "site/skeleton/SharedTitles.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "site/skeleton/Html.h"

namespace pellorin::site {

namespace {

constexpr std::string_view kHref = " href=\"";
constexpr std::string_view kTitle = " title=\"";

// A link's start tag, with where its title attribute lies in the page (empty: none).
struct Tag {
    std::string_view href;
    std::size_t titleBegin = 0;  // of ` title="…"`
    std::size_t titleEnd = 0;
};

// The value of the attribute that starts with `name` in `tag`, which our pages write quoted and
// escaped, or npos.
std::size_t AttributeAt(std::string_view tag, std::string_view name) {
    const std::size_t at = tag.find(name);
    return at == std::string_view::npos ? at : at + name.size();
}

std::vector<Tag> LinksOf(std::string_view page, std::size_t begin) {
    std::vector<Tag> tags;
    for (std::size_t at = page.find("<a ", begin); at != std::string_view::npos; at = page.find("<a ", at + 3)) {
        const std::size_t end = page.find('>', at);
        if (end == std::string_view::npos) break;
        const std::string_view tag = page.substr(at, end - at);
        const std::size_t href = AttributeAt(tag, kHref);
        if (href == std::string_view::npos) continue;
        Tag link;
        link.href = tag.substr(href, tag.find('"', href) - href);
        const std::size_t title = AttributeAt(tag, kTitle);
        if (title != std::string_view::npos) {
            link.titleBegin = at + title - kTitle.size();
            link.titleEnd = at + tag.find('"', title) + 1;
        }
        tags.push_back(link);
    }
    return tags;
}

// The links to one place: the titles they have, and how many have each.
struct Place {
    std::vector<std::pair<std::string_view, std::size_t>> titles;  // attributes, ` title="…"`
    bool untitled = false;  // a link to it has none, which the script would give one
    std::size_t first = 0;  // the first link's index, for the order of the template

    // The title written once, or empty: the one most links have, when two or more have it.
    std::string_view Shared() const {
        if (untitled) return {};
        std::pair<std::string_view, std::size_t> most{};
        for (const auto& title : titles) {
            if (title.second > most.second) most = title;
        }
        return most.second > 1 ? most.first : std::string_view();
    }
};

}  // namespace

void ShareRepeatedTitles(std::string& out, std::size_t begin, std::string_view script) {
    const std::string_view page(out);
    const std::vector<Tag> tags = LinksOf(page, begin);
    std::unordered_map<std::string_view, Place> places;
    for (std::size_t n = 0; n < tags.size(); ++n) {
        const Tag& tag = tags[n];
        auto [found, fresh] = places.try_emplace(tag.href);
        Place& place = found->second;
        if (fresh) place.first = n;
        if (tag.titleEnd == 0) {
            place.untitled = true;
            continue;
        }
        const std::string_view title = page.substr(tag.titleBegin, tag.titleEnd - tag.titleBegin);
        auto same = std::find_if(place.titles.begin(), place.titles.end(), [&](const auto& seen) { return seen.first == title; });
        if (same == place.titles.end()) {
            place.titles.emplace_back(title, 1);
        } else {
            ++same->second;
        }
    }
    std::unordered_map<std::string_view, std::string_view> shared;  // by href
    std::string templated;
    for (std::size_t n = 0; n < tags.size(); ++n) {
        const Place& place = places.at(tags[n].href);
        const std::string_view title = place.first == n ? place.Shared() : std::string_view();
        if (title.empty()) continue;
        shared.emplace(tags[n].href, title);
        templated += "<a href=\"";
        templated += tags[n].href;
        templated += '"';
        templated += title;
        templated += "></a>";
    }
    if (templated.empty()) return;
    std::string rewritten(page.substr(0, begin));
    rewritten.reserve(out.size());
    std::size_t copied = begin;
    for (const Tag& tag : tags) {
        const auto title = shared.find(tag.href);
        if (title == shared.end() || tag.titleEnd == 0 ||
            page.substr(tag.titleBegin, tag.titleEnd - tag.titleBegin) != title->second) {
            continue;
        }
        rewritten.append(page.substr(copied, tag.titleBegin - copied));
        copied = tag.titleEnd;
    }
    const std::size_t bodyEnd = page.rfind("</body>");
    if (bodyEnd == std::string_view::npos || bodyEnd < copied) return;
    rewritten.append(page.substr(copied, bodyEnd - copied));
    rewritten += "<template id=\"titles\">" + templated + "</template>\n<script src=\"";
    AppendEscaped(rewritten, script);
    rewritten += "\"></script>\n";
    rewritten.append(page.substr(bodyEnd));
    out = std::move(rewritten);
}

}  // namespace pellorin::site
