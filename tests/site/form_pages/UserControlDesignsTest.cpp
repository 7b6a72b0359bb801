// The designs of a project's own user controls inside the forms that use them: found through the
// type the model gave each control, measured once, and bounded where user controls hold each other
// or themselves.
#include <gtest/gtest.h>

#include "model/ProjectModel.h"
#include "platform/MemoryFileSystem.h"
#include "site/form_pages/UserControlDesigns.h"

namespace pellorin::site {
namespace {

std::string Lines(std::initializer_list<std::string> lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\r\n";
    return out;
}

struct UserControl {
    std::string name;
    std::string holds;  // the type of the one control it holds
};

// Project1 of a form frmMain holding one control of each of `placed`, and of `controls`.
model::ProjectModel ProjectOf(const std::vector<std::string>& placed, const std::vector<UserControl>& controls) {
    MemoryFileSystem fs;
    std::string project = Lines({"Type=Exe", "Name=\"Project1\"", "Form=frmMain.frm"});
    std::string form = Lines({"VERSION 5.00", "Begin VB.Form frmMain "});
    for (std::size_t n = 0; n < placed.size(); ++n) {
        form += Lines({"   Begin " + placed[n] + " placed" + std::to_string(n) + " ", "      Height = 450", "   End"});
    }
    fs.AddFile("/p/frmMain.frm", form + Lines({"End", "Attribute VB_Name = \"frmMain\""}));
    for (const UserControl& control : controls) {
        project += Lines({"UserControl=" + control.name + ".ctl"});
        fs.AddFile("/p/" + control.name + ".ctl",
                   Lines({"VERSION 5.00", "Begin VB.UserControl " + control.name + " ", "   ClientHeight = 900",
                          "   ClientWidth = 1500", "   Begin " + control.holds + " inner ", "      Height = 450",
                          "      Width = 750", "   End", "End", "Attribute VB_Name = \"" + control.name + "\""}));
    }
    fs.AddFile("/p/Project1.vbp", project);
    return model::BuildProjectModel(fs, "/p/Project1.vbp");
}

// The designs of frmMain's two controls, in header order.
std::pair<const FormPreview*, const FormPreview*> DesignsOnTheForm(const model::ProjectModel& model,
                                                                   UserControlDesigns& designs) {
    const model::SourceFile& form = model.files.front();
    const DesignLookup lookup = designs.LookupIn(form);
    return {lookup(form.header.objects.at(1)), lookup(form.header.objects.at(2))};
}

// How deep designs go: 1 for a design that holds none, 2 for one holding a design of depth 1 ...
int Depth(const FormPreview* design) {
    int depth = 0;
    while (design != nullptr) {
        ++depth;
        design = design->controls.empty() ? nullptr : design->controls.front().design;
    }
    return depth;
}

TEST(UserControlDesigns, AUserControlThatHoldsItselfStops) {
    const model::ProjectModel model = ProjectOf({"Project1.ctlLoop", "PROJECT1.CTLLOOP"}, {{"ctlLoop", "Project1.ctlLoop"}});
    UserControlDesigns designs(model);
    const auto [design, again] = DesignsOnTheForm(model, designs);
    ASSERT_NE(design, nullptr);
    EXPECT_EQ(Depth(design), 1);
    EXPECT_EQ(again, design) << "measured once, found in any case";
}

TEST(UserControlDesigns, DesignsInsideDesignsGoThreeDeep) {
    const model::ProjectModel model =
        ProjectOf({"Project1.ctlA", "VB.CommandButton"},
                  {{"ctlA", "Project1.ctlB"}, {"ctlB", "Project1.ctlC"}, {"ctlC", "Project1.ctlD"},
                   {"ctlD", "Project1.ctlE"}, {"ctlE", "Project1.ctlA"}});
    UserControlDesigns designs(model);
    const auto [design, button] = DesignsOnTheForm(model, designs);
    EXPECT_EQ(Depth(design), 3);
    EXPECT_EQ(button, nullptr);
}

// Another project's control of the same name as one of this project's is not drawn as this one's.
TEST(UserControlDesigns, AnotherProjectsControlIsNotThisProjects) {
    const model::ProjectModel model = ProjectOf({"Tools.ctlBadge", "Project1.ctlBadge"}, {{"ctlBadge", "VB.Label"}});
    UserControlDesigns designs(model);
    const auto [theirs, ours] = DesignsOnTheForm(model, designs);
    EXPECT_EQ(theirs, nullptr);
    EXPECT_NE(ours, nullptr);
}

}  // namespace
}  // namespace pellorin::site
