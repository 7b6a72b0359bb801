#pragma once

#include <string>

#include "platform/FileSystem.h"

namespace pellorin {

// The number of workers that "as many as the machine has cores" means: the CPUs this process may
// run on (its affinity mask), no more than its control group's CPU quota allows, rounded up.
// Under `taskset -c 0,1` that is 2, and in a container limited to 1.5 CPUs it is 2.
int CoreCount(FileSystem& fs);

// The same from a given affinity count, with the control group files read beneath `root`
// ("" for the real /proc and /sys).
int CoreCount(FileSystem& fs, int affinityCpus, const std::string& root);

}  // namespace pellorin
