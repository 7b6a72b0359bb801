// The build without a metafile library: previews draw a placeholder where such a picture would be.
#include "site/form_pages/MetafileSvg.h"

namespace pellorin::site {

namespace {

[[maybe_unused]] std::optional<std::string> LeftOut(const char* format, const char* library, std::string& problem) {
    problem = std::string(format) + " pictures are left out: this program was built without " + library;
    return std::nullopt;
}

}  // namespace

#ifndef PELLORIN_WMF
std::optional<std::string> WmfAsSvg(std::string_view, int, int, std::string& problem) {
    return LeftOut("WMF", "libwmf", problem);
}
#endif

#ifndef PELLORIN_EMF
std::optional<std::string> EmfAsSvg(std::string_view, int, int, std::string& problem) {
    return LeftOut("EMF", "libemf2svg", problem);
}
#endif

}  // namespace pellorin::site
