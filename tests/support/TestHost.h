#pragma once

#include "support/Lines.h"

#include <string>

#include "platform/Host.h"
#include "platform/MemoryFileSystem.h"
#include "run/ConversionContext.h"
#include "support/RecordingDisplay.h"

namespace pellorin::testing {

// 10-Mar-98 2:05:09 PM, the moment every test page is signed at.
inline constexpr std::int64_t kTestTime = 889538709;

// A context over an in-memory disk and a fixed clock, with the Windows naming of the
// original (upper-cased paths) or the Linux one.
struct TestHost {
    explicit TestHost(NamingPolicy naming = WindowsNaming())
        : host{fs, display, pageClock, runClock, naming} {
        ctx.Initialise();
    }

    MemoryFileSystem fs;
    RecordingDisplay display;
    FixedClock pageClock{kTestTime};
    FixedClock runClock{kTestTime};
    Host host;
    ConversionContext ctx;

    std::string File(const std::string& path) const { return fs.Contents(path).value_or("<missing " + path + ">"); }
};

}  // namespace pellorin::testing
