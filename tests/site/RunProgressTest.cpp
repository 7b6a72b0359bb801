// The bar of a whole site run: it moves from 0 to 100 through every phase, not only the writing.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/PosixFileSystem.h"
#include "site/SiteWriter.h"
#include "support/SyntheticProject.h"
#include "support/TempDirectory.h"

namespace pellorin::site {
namespace {

// Each value the bar takes, with the status text it was shown under.
class BarDisplay : public Display {
public:
    struct Shown {
        int percent;
        std::string status;
    };
    void SetText(Control control, std::string_view text) override {
        if (control == Control::txtMessage) status_ = text;
    }
    void SetProgress(int value) override { shown.push_back({value, status_}); }
    void SetVisible(Control, bool) override {}
    void SetFocus(Control) override {}
    void SetBusy(bool) override {}
    Button MessageBox(std::string_view, std::string_view, int) override { return Button::Ok; }
    void ProcessEvents() override {}

    std::vector<Shown> shown;

private:
    std::string status_;
};

class RunProgressTest : public ::testing::TestWithParam<int> {};

TEST_P(RunProgressTest, MovesStepByStepThroughEveryPhaseToTheEnd) {
    const pellorin::testing::TempDirectory dir;
    testing::SyntheticShape shape;
    shape.forms = 12;
    shape.modules = 4;
    shape.linesPerFile = 200;
    PosixFileSystem fs;
    fs.MakeDirectory(dir.Path() + "/site");
    BarDisplay display;
    SiteRequest request;
    request.project = testing::WriteSyntheticProject(dir.Path() + "/vb", shape);
    request.outDir = dir.Path() + "/site";
    request.workers = GetParam();
    ASSERT_TRUE(WriteSite(fs, display, request).Clean());

    const auto& shown = display.shown;
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front().percent, 0);
    EXPECT_EQ(shown.back().percent, 100);
    int largestStep = 0;
    for (std::size_t n = 1; n < shown.size(); ++n) {
        EXPECT_GE(shown[n].percent, shown[n - 1].percent) << "the bar went back at " << shown[n].status;
        largestStep = std::max(largestStep, shown[n].percent - shown[n - 1].percent);
    }
    EXPECT_LE(largestStep, 5);
    const auto writing = std::find_if(shown.begin(), shown.end(),
                                      [](const BarDisplay::Shown& s) { return s.status.starts_with("Writing"); });
    ASSERT_NE(writing, shown.end());
    EXPECT_GE(writing->percent, 30) << "the phases before the writing moved the bar";
    EXPECT_LE(writing->percent, 60);
    for (const char* phase : {"Reading", "Mapping", "Analysing", "Planning"}) {
        EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const auto& s) { return s.status.starts_with(phase); }))
            << phase;
    }
}

INSTANTIATE_TEST_SUITE_P(Workers, RunProgressTest, ::testing::Values(1, 4),
                         [](const auto& info) { return std::to_string(info.param) + "Workers"; });

}  // namespace
}  // namespace pellorin::site
