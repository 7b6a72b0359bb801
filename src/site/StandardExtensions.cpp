#include "site/AnalysisExtension.h"
#include "site/SiteExtension.h"

namespace pellorin::site {

SiteExtensions StandardExtensions() {
    SiteExtensions extensions;
    extensions.push_back(MakeAnalysisExtension());
    return extensions;
}

}  // namespace pellorin::site
