#pragma once

#include <string>

#include "site/SiteWriter.h"

namespace pellorin::site {

// The message a finished run ends with: how many files and kilobytes were written, where to
// open the site (or that it was not written and the directory is as it was), and every step that
// failed, the parts separated by carriage returns.
std::string SiteSummary(const SiteOutcome& outcome, const std::string& directory);

}  // namespace pellorin::site
