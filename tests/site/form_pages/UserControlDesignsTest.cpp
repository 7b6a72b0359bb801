// The designs of a project's own user controls inside the forms that use them: found by type,
// measured once, and bounded where user controls hold each other or themselves.
#include <gtest/gtest.h>

#include "model/DesignerHeader.h"
#include "site/form_pages/UserControlDesigns.h"

namespace pellorin::site {
namespace {

model::SourceFile UserControl(const std::string& name, const std::string& holds) {
    model::SourceText text;
    for (const std::string& line :
         {std::string("VERSION 5.00"), "Begin VB.UserControl " + name + " ", std::string("   ClientHeight = 900"),
          std::string("   ClientWidth = 1500"), "   Begin Project1." + holds + " inner ", std::string("      Height = 450"),
          std::string("      Width = 750"), std::string("   End"), std::string("End")}) {
        text.AddLine(line);
    }
    model::SourceFile file;
    file.entry.kind = model::EntryKind::UserControl;
    file.header = model::ReadDesignerHeader(text);
    file.vbName = name;
    return file;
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
    const std::vector<model::SourceFile> files = {UserControl("ctlLoop", "ctlLoop")};
    UserControlDesigns designs(files);
    const FormPreview* design = designs.Find("Project1.ctlLoop");
    ASSERT_NE(design, nullptr);
    EXPECT_EQ(Depth(design), 1);
    EXPECT_EQ(designs.Find("CTLLOOP"), design) << "measured once, found in any case";
}

TEST(UserControlDesigns, DesignsInsideDesignsGoThreeDeep) {
    const std::vector<model::SourceFile> files = {UserControl("ctlA", "ctlB"), UserControl("ctlB", "ctlC"),
                                                  UserControl("ctlC", "ctlD"), UserControl("ctlD", "ctlE"),
                                                  UserControl("ctlE", "ctlA")};
    UserControlDesigns designs(files);
    EXPECT_EQ(Depth(designs.Find("ctlA")), 3);
    EXPECT_EQ(designs.Find("VB.CommandButton"), nullptr);
}

}  // namespace
}  // namespace pellorin::site
