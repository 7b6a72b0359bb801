#include "site/HtmlScan.h"

#include <cctype>

namespace pellorin::site::testing {

namespace {

std::string Decoded(std::string_view text) {
    std::string out;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '&') {
            out += text[at];
            continue;
        }
        const std::size_t end = text.find(';', at);
        const std::string_view entity = text.substr(at + 1, end - at - 1);
        if (entity == "amp") out += '&';
        else if (entity == "lt") out += '<';
        else if (entity == "gt") out += '>';
        else if (entity == "quot") out += '"';
        else out += std::string(text.substr(at, end - at + 1));
        at = end;
    }
    return out;
}

bool IsVoid(std::string_view tag) {
    return tag == "meta" || tag == "link" || tag == "input" || tag == "br" || tag == "img" || tag == "hr";
}

struct Tag {
    std::string name;
    std::map<std::string, std::string> attributes;
    bool closing = false;
    bool selfClosing = false;
};

Tag ReadTag(std::string_view text) {
    Tag tag;
    std::size_t at = 0;
    if (at < text.size() && text[at] == '/') {
        tag.closing = true;
        ++at;
    }
    while (at < text.size() && !std::isspace(static_cast<unsigned char>(text[at])) && text[at] != '/') tag.name += text[at++];
    while (at < text.size()) {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
        if (at >= text.size()) break;
        if (text[at] == '/') {
            tag.selfClosing = true;
            ++at;
            continue;
        }
        std::string name;
        while (at < text.size() && text[at] != '=' && !std::isspace(static_cast<unsigned char>(text[at])) && text[at] != '/') {
            name += text[at++];
        }
        std::string value;
        if (at < text.size() && text[at] == '=') {
            ++at;
            if (text[at] == '"') {
                const std::size_t end = text.find('"', at + 1);
                value = Decoded(text.substr(at + 1, end - at - 1));
                at = end + 1;
            } else {
                while (at < text.size() && !std::isspace(static_cast<unsigned char>(text[at]))) value += text[at++];
            }
        }
        tag.attributes[name] = value;
    }
    return tag;
}

}  // namespace

ScannedPage ScanPage(std::string_view html) {
    ScannedPage page;
    struct Open {
        std::string name;
        std::string id;
        bool link = false;
    };
    std::vector<Open> open;
    std::vector<std::size_t> links;  // open <a> elements, by index in page.links
    std::map<std::string, std::string> sharedTitles;  // by href
    std::size_t at = 0;
    while (at < html.size()) {
        const std::size_t lt = html.find('<', at);
        const std::string_view text = html.substr(at, lt == std::string_view::npos ? std::string_view::npos : lt - at);
        for (std::size_t link : links) page.links[link].text += Decoded(text);
        if (lt == std::string_view::npos) break;
        if (html.substr(lt, 4) == "<!--") {
            at = html.find("-->", lt) + 3;
            continue;
        }
        const std::size_t gt = html.find('>', lt);
        const Tag tag = ReadTag(html.substr(lt + 1, gt - lt - 1));
        at = gt + 1;
        if (tag.name.empty() || tag.name[0] == '!') continue;
        if (tag.closing) {
            while (!open.empty()) {
                const bool match = open.back().name == tag.name;
                if (open.back().link) links.pop_back();
                open.pop_back();
                if (match) break;
            }
            continue;
        }
        const auto attribute = [&](const char* name) -> const std::string* {
            const auto found = tag.attributes.find(name);
            return found == tag.attributes.end() ? nullptr : &found->second;
        };
        if (const std::string* id = attribute("id")) page.ids.insert(*id);
        if (const std::string* src = attribute("src")) page.sources.push_back(*src);
        if (attribute("data-control") != nullptr) page.controls.push_back(tag.attributes);
        if (attribute("data-tray") != nullptr) page.trayed.push_back(tag.attributes);
        const std::string* href = attribute("href");
        if (href != nullptr) {
            std::string line;
            for (auto it = open.rbegin(); it != open.rend(); ++it) {
                if (it->id.size() > 1 && it->id[0] == 'L' && std::isdigit(static_cast<unsigned char>(it->id[1]))) {
                    line = it->id;
                    break;
                }
            }
            const std::string* title = attribute("title");
            page.links.push_back({*href, title != nullptr ? *title : std::string(), {}, line});
        }
        if (tag.selfClosing || IsVoid(tag.name)) continue;
        if (tag.name == "template") {
            // The titles the page's links share, given back to them as titles.js does.
            const std::size_t end = html.find("</template>", at);
            for (const ScannedLink& shared : ScanPage(html.substr(at, end - at)).links) sharedTitles[shared.href] = shared.title;
            at = end;
            continue;
        }
        if (tag.name == "script" || tag.name == "style") {
            at = html.find("</" + tag.name, at);
            continue;
        }
        const bool link = tag.name == "a" && href != nullptr;
        open.push_back({tag.name, attribute("id") != nullptr ? *attribute("id") : std::string(), link});
        if (link) links.push_back(page.links.size() - 1);
    }
    for (ScannedLink& link : page.links) {
        const auto shared = sharedTitles.find(link.href);
        if (link.title.empty() && shared != sharedTitles.end()) link.title = shared->second;
    }
    return page;
}

Target Resolve(std::string_view page, std::string_view href) {
    Target target;
    const std::size_t hash = href.find('#');
    std::string_view path = href.substr(0, hash);
    if (hash != std::string_view::npos) target.fragment = std::string(href.substr(hash + 1));
    if (path.find(':') != std::string_view::npos || path.starts_with('/')) {
        target.outside = true;
        return target;
    }
    if (path.empty()) {
        target.path = std::string(page);
        return target;
    }
    std::vector<std::string> parts;
    const std::size_t slash = page.rfind('/');
    std::string_view directory = slash == std::string_view::npos ? std::string_view{} : page.substr(0, slash);
    for (std::string_view rest = directory; !rest.empty();) {
        const std::size_t next = rest.find('/');
        parts.emplace_back(rest.substr(0, next));
        rest = next == std::string_view::npos ? std::string_view{} : rest.substr(next + 1);
    }
    for (std::string_view rest = path; !rest.empty();) {
        const std::size_t next = rest.find('/');
        const std::string_view part = rest.substr(0, next);
        if (part == "..") {
            if (parts.empty()) target.outside = true;
            else parts.pop_back();
        } else if (part != ".") {
            std::string decoded;
            for (std::size_t at = 0; at < part.size(); ++at) {
                if (part[at] == '%' && at + 2 < part.size() + 1) {
                    decoded += static_cast<char>(std::stoi(std::string(part.substr(at + 1, 2)), nullptr, 16));
                    at += 2;
                } else {
                    decoded += part[at];
                }
            }
            parts.push_back(decoded);
        }
        rest = next == std::string_view::npos ? std::string_view{} : rest.substr(next + 1);
    }
    for (const std::string& part : parts) target.path += (target.path.empty() ? "" : "/") + part;
    return target;
}

}  // namespace pellorin::site::testing
