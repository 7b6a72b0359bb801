#pragma once

#include <string>
#include <vector>

namespace pellorin {

// The Subs and Functions one file defines, in the order of their lines; they live for the
// conversion of that file only.
struct LocalProcedures {
    static constexpr int kCapacity = 300;
    std::vector<std::string> subs;
    std::vector<std::string> functions;
};

}  // namespace pellorin
