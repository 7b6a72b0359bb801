#pragma once

#include <string>

namespace pellorin {

// From now on, Ctrl-C (SIGINT) or a request to end (SIGTERM) first says on standard error
// "pellorin: interrupted: " and `what` (what it leaves incomplete), then ends the process as the
// signal would.
void SayOnInterrupt(const std::string& what);

}  // namespace pellorin
