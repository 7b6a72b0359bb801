#pragma once

#include <string>
#include <string_view>

namespace pellorin {

// How the host names the files of a run and the links between them. Pages are built from
// lower-case link names (x1.htm, 3.htm, main.htm); the policy turns such a text into the path
// that is opened and the output directory into the start of every link.
struct NamingPolicy {
    char separator;            // appended to the output directory
    bool upperCaseFilePaths;   // a file system that ignores case: whole paths upper-cased
    bool lowerCaseLinkPrefix;

    std::string FilePath(std::string_view path) const;
    std::string LinkPrefixFor(std::string_view outDir) const;
};

// Windows: "\", paths upper-cased whole (C:\OUT\X1.HTM), links lower-cased (///c:\out\x1.htm).
NamingPolicy WindowsNaming();
// Linux: "/", files named as their links, the output directory keeping its case.
NamingPolicy PosixNaming();

}  // namespace pellorin
