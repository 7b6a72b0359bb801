#include "site/SiteSummary.h"

namespace pellorin::site {

std::string SiteSummary(const SiteOutcome& outcome, const std::string& directory) {
    std::string text = outcome.replaced
                           ? "Site written: " + std::to_string(outcome.pages) + " files, " +
                                 std::to_string((outcome.bytes + 1023) / 1024) + " KB\rOpen " + directory + "/index.html"
                           : "The site was not written: " + directory + " is as it was";
    if (outcome.leftOut > 0) {
        text += "\r\r" + std::to_string(outcome.leftOut) + (outcome.leftOut == 1 ? " file was" : " files were") +
                " left out to keep the site within its bound: the index names them";
    }
    return text + outcome.log.FailureText();
}

}  // namespace pellorin::site
