#include "site/skeleton/SiteExtension.h"

namespace pellorin::site {

std::string ExtraPagePart(std::string_view file, std::size_t part) {
    if (part == 0) return std::string(file);
    const std::size_t dot = file.rfind('.');
    const std::string_view stem = file.substr(0, dot);
    const std::string_view extension = dot == std::string_view::npos ? std::string_view{} : file.substr(dot);
    return std::string(stem) + "-" + std::to_string(part + 1) + std::string(extension);
}

std::size_t MostPartsOf(const ExtraPage& page, const std::vector<model::SourceFile>& files,
                        const std::vector<model::Symbol>& symbols) {
    if (page.mostParts != kPartsAsNeeded) return page.mostParts;
    std::size_t rows = files.size();
    for (const model::Symbol& symbol : symbols) rows += model::IsProcedureLevel(symbol.kind) ? 0 : 1;
    return rows + 1;
}

}  // namespace pellorin::site
