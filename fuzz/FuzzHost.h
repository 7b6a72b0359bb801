#pragma once

#include <memory>

#include "platform/Clock.h"
#include "platform/Host.h"
#include "platform/MemoryFileSystem.h"
#include "platform/SilentDisplay.h"
#include "run/ConversionContext.h"

namespace pellorin::fuzz {

// An in-memory disk and what the engine talks to besides, with a fresh context whose project
// lies in /p/.
struct FuzzHost {
    MemoryFileSystem disk;
    SilentDisplay display;
    FixedClock clock{0};
    Host host{disk, display, clock, clock, PosixNaming()};
    std::unique_ptr<ConversionContext> ctx = Fresh();

    static std::unique_ptr<ConversionContext> Fresh() {
        auto ctx = std::make_unique<ConversionContext>();
        ctx->Initialise();
        ctx->ProjectDir = "/p/";
        return ctx;
    }
};

}  // namespace pellorin::fuzz
