#include "site/analysis_pages/AnalysisExtension.h"
#include "site/skeleton/SiteExtension.h"

namespace pellorin::site {

SiteExtensions StandardExtensions() {
    SiteExtensions extensions;
    extensions.push_back(MakeAnalysisExtension());
    return extensions;
}

}  // namespace pellorin::site
