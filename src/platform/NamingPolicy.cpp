#include "platform/NamingPolicy.h"

#include "platform/VbString.h"

namespace pellorin {

std::string NamingPolicy::FilePath(std::string_view path) const {
    return upperCaseFilePaths ? vb::UCase(path) : std::string(path);
}

std::string NamingPolicy::LinkPrefixFor(std::string_view outDir) const {
    std::string prefix = "///" + std::string(outDir);
    if (lowerCaseLinkPrefix) vb::LCaseInPlace(prefix);
    return prefix;
}

NamingPolicy WindowsNaming() { return {'\\', true, true}; }

NamingPolicy PosixNaming() { return {'/', false, false}; }

}  // namespace pellorin
