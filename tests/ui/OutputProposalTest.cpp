#include "ui/OutputProposal.h"

#include <gtest/gtest.h>

#include "platform/MemoryFileSystem.h"

namespace pellorin {
namespace {

TEST(FolderBesideProject, IsANewFolderNamedAfterTheProject) {
    const struct {
        const char* project;
        const char* folder;
    } cases[] = {
        {"/home/u/VB/Sales/Sales.vbp", "/home/u/VB/Sales/Sales-html"},
        {"/home/u/VB/STOCK.MAK", "/home/u/VB/STOCK-html"},
        {"/home/u/VB/All.Shop.vbg", "/home/u/VB/All.Shop-html"},
        {"/home/u/VB/.vbp", "/home/u/VB/.vbp-html"},
        {"Sales.vbp", ""},
        {"/home/u/VB/", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FolderBesideProject(c.project, '/'), c.folder) << c.project;
}

// An empty output box is never given a directory of the system or one the user cannot write:
// the installed program's own is /usr/bin.
TEST(ProposalForEmptyBox, IsNeverASystemOrReadOnlyDirectory) {
    const struct {
        const char* name;
        const char* program;
        bool readOnly;
        const char* project;
        const char* proposal;
    } cases[] = {
        {"installed program", "/usr/bin", false, "", ""},
        {"installed elsewhere", "/opt/pellorin/bin", false, "", ""},
        {"program built by the user", "/home/u/pellorin/build", false, "", "/home/u/pellorin/build"},
        {"program in a read-only folder", "/home/u/shared/bin", true, "", ""},
        {"a project named", "/usr/bin", false, "/home/u/VB/Sales.vbp", "/home/u/VB/Sales-html"},
    };
    for (const auto& c : cases) {
        MemoryFileSystem fs;
        fs.AddDirectory(c.program);
        fs.SetProgramDirectory(c.program);
        if (c.readOnly) fs.SetReadOnly(c.program);
        EXPECT_EQ(ProposalForEmptyBox(fs, c.project, '/'), c.proposal) << c.name;
    }
}

TEST(MakeProposedFolder, MakesOnlyTheFolderProposed) {
    MemoryFileSystem fs;
    fs.AddFile("/vb/Sales.vbp", "");
    MakeProposedFolder(fs, "/vb/Sales.vbp", "/vb/Other", '/');
    EXPECT_FALSE(fs.IsDirectory("/vb/Other")) << "a directory typed by hand is the run's to check";
    MakeProposedFolder(fs, "/vb/Sales.vbp", "/vb/Sales-html", '/');
    EXPECT_TRUE(fs.IsDirectory("/vb/Sales-html"));
}

}  // namespace
}  // namespace pellorin
