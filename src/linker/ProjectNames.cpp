#include "linker/ProjectNames.h"

#include <vector>

#include "platform/VbString.h"

namespace pellorin {

namespace {

std::vector<std::string_view> GlobalFunctionNames(const ConversionContext& ctx) {
    std::vector<std::string_view> names;
    for (int g = 1; g <= ctx.GlobalFunctionCount; ++g) names.push_back(ctx.GlobalFunctionTable[g].name);
    return names;
}

int Find(const ProjectNames::Table& table, std::string_view key) {
    const auto found = table.find(key);
    return found == table.end() ? 0 : found->second;
}

}  // namespace

ProjectNames::ProjectNames(const ConversionContext& ctx) : globalFunctions_(GlobalFunctionNames(ctx)) {
    for (int s = 1; s <= ctx.GlobalSubCount; ++s) globalSubs_.emplace(vb::LCase(ctx.GlobalSubTable[s].name), s);
    for (int f = 1; f <= ctx.FormCount; ++f) {
        if (!ctx.FormUnreadable[f]) forms_.emplace(vb::LCase(ctx.FormTable[f][2]), f);
    }
}

int ProjectNames::GlobalSub(std::string_view lowerName) const { return Find(globalSubs_, lowerName); }

int ProjectNames::Form(std::string_view lowerName) const { return Find(forms_, lowerName); }

}  // namespace pellorin
