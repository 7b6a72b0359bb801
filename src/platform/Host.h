#pragma once

#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/FileSystem.h"
#include "platform/NamingPolicy.h"

namespace pellorin {

// What the engine talks to instead of the window, the disk and the clock.
struct Host {
    FileSystem& fs;
    Display& display;
    Clock& pageClock;  // the time written into every page
    Clock& runClock;   // start and end of a run
    NamingPolicy naming;
};

}  // namespace pellorin
