#include "site/SiteExtension.h"

namespace pellorin::site {

SiteExtensions StandardExtensions() { return {}; }

}  // namespace pellorin::site
