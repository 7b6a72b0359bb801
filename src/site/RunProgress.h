#pragma once

#include <cstddef>
#include <string>

#include "platform/Display.h"

namespace pellorin::site {

// The whole run's percentage on the display, phase after phase, each phase a share of the run
// in the proportion it takes of a run on one worker, so that the bar moves at a like pace
// throughout instead of standing still until the pages are written.
class RunProgress {
public:
    enum Phase { Reading, Mapping, Analysing, Planning, Writing };

    explicit RunProgress(Display& display) : display_(display) {}

    // The phase's status text, and the bar at the phase's start.
    void Begin(Phase phase, const std::string& text);
    // A phase makes passes over its items whose number it does not know beforehand: each fills
    // half of what is left of the phase's share, item by item.
    void StartPass() { passStart_ = filled_; }
    void PassStep(std::size_t done, std::size_t count);
    // A phase of one pass, done up to `fraction` (0 to 1) of its share.
    void Fill(double fraction);

private:
    void Show();

    Display& display_;
    double phaseStart_ = 0;   // percent
    double phaseShare_ = 0;   // percent
    double filled_ = 0;       // of the phase's share, 0 to 1
    double passStart_ = 0;    // of the phase's share, where the pass under way began
    int shown_ = -1;
};

}  // namespace pellorin::site
