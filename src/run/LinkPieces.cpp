#include "run/LinkPieces.h"

#include "platform/PathText.h"
#include "platform/VbString.h"
#include "run/Html.h"

namespace pellorin {

void AppendLink(std::string& out, std::string_view href, std::string_view text) {
    out += "<A HREF=\"";
    AppendAttribute(out, href);
    out += "\">";
    out += text;
    out += "</A>";
}

void AppendAnchor(std::string& out, std::string_view name) {
    out += "<A NAME=\"";
    AppendAttribute(out, name);
    out += "\"><STRONG><EM>";
    out += name;
    out += "</EM></STRONG></A>";
}

std::string LinkBase(const ConversionContext& ctx, std::string_view fromPage) {
    if (!ctx.RelativeLinks) return ctx.LinkPrefix;
    std::string base;
    for (const char c : fromPage) {
        if (c == '\\' || c == '/') base += "../";
    }
    return base;
}

std::string LinkTarget(const ConversionContext& ctx, std::string_view page) {
    if (!ctx.RelativeLinks) return std::string(page);
    std::string target;
    for (const char c : page) {
        if (c == '\\' || c == '/') {
            target += '/';
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                   c == '_' || c == '-' || c == '~') {
            target += c;
        } else {
            AppendPercentByte(target, static_cast<unsigned char>(c));
        }
    }
    return target;
}

std::string ModulePage(std::string_view module) { return vb::LCase(std::string(module) + "_MOD") + ".htm"; }

std::string FormPage(int form) { return vb::Digits(form) + ".htm"; }

std::string ListingPage(std::string_view base) { return vb::LCase(base) + ".htm"; }

std::string ListingTemp(std::string_view base) { return vb::LCase(base) + ".tmp"; }

std::string FormTemp(int form) { return vb::Digits(form) + ".tmp"; }

std::string ModuleTemp(int module) { return vb::Digits(module) + "_mod.tmp"; }

}  // namespace pellorin

namespace pellorin {

std::string ListingBase(std::string_view entry) {
    std::string base;
    for (const std::string_view part : ConfinedParts(vb::Left(entry, static_cast<int>(entry.size()) - 4))) {
        if (!base.empty()) base += '\\';
        base += part;
    }
    return base;
}

}  // namespace pellorin
