#include "site/RunProgress.h"

#include <algorithm>
#include <cmath>

namespace pellorin::site {

namespace {

// Percent of a run on one worker, measured on generated projects of every size: reading is
// lexing and resolving, writing is making and writing the pages.
constexpr double kShares[] = {30, 6, 6, 2, 56};

}  // namespace

void RunProgress::Begin(Phase phase, const std::string& text) {
    phaseStart_ = 0;
    for (int before = 0; before < phase; ++before) phaseStart_ += kShares[before];
    phaseShare_ = kShares[phase];
    filled_ = 0;
    passStart_ = 0;
    display_.SetText(Control::txtMessage, text);
    Show();
}

void RunProgress::PassStep(std::size_t done, std::size_t count) {
    if (count == 0) return;
    filled_ = passStart_ + (1 - passStart_) / 2 * static_cast<double>(std::min(done, count)) / static_cast<double>(count);
    Show();
}

void RunProgress::Fill(double fraction) {
    filled_ = std::clamp(fraction, filled_, 1.0);
    Show();
}

// Only a whole percent more reaches the display: the steps of a pass are many more.
void RunProgress::Show() {
    const int percent = std::min(100, static_cast<int>(std::floor(phaseStart_ + phaseShare_ * filled_)));
    if (percent <= shown_ && shown_ >= 0) return;
    shown_ = percent;
    display_.SetProgress(percent);
}

}  // namespace pellorin::site
