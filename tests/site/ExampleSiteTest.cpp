// The sites of both example projects, written to the disk and read back as a browser would.
#include <gtest/gtest.h>

#include <set>

#include <nlohmann/json.hpp>

#include "model/Names.h"
#include "model/ProjectModel.h"
#include "platform/PosixFileSystem.h"
#include "platform/SilentDisplay.h"
#include "site/HtmlScan.h"
#include "site/SiteFiles.h"
#include "site/SiteWriter.h"
#include "site/form_pages/FormPreview.h"
#include "site/form_pages/PreviewSvg.h"
#include "support/TempDirectory.h"

namespace pellorin::site {
namespace {

using Files = std::map<std::string, std::string>;

struct WrittenSite {
    pellorin::testing::TempDirectory dir;
    Files files;
    SiteOutcome outcome;
};

const std::string kSource = PELLORIN_SOURCE_DIR;

WrittenSite& SiteOf(const std::string& project, int workers = 1) {
    static std::map<std::pair<std::string, int>, std::unique_ptr<WrittenSite>> sites;
    auto& site = sites[{project, workers}];
    if (!site) {
        site = std::make_unique<WrittenSite>();
        PosixFileSystem disk;
        SilentDisplay display;
        SiteRequest request;
        request.project = kSource + "/examples/" + project;
        request.outDir = site->dir.Path();
        request.workers = workers;
        site->outcome = WriteSite(disk, display, request);
        site->files = testing::FilesBelow(site->dir.Path());
    }
    return *site;
}

class ExampleSite : public ::testing::TestWithParam<const char*> {
protected:
    const Files& TheFiles() { return SiteOf(GetParam()).files; }
};

TEST_P(ExampleSite, IsWrittenWholeAndClean) {
    const WrittenSite& site = SiteOf(GetParam());
    EXPECT_TRUE(site.outcome.started);
    EXPECT_TRUE(site.outcome.Clean()) << (site.outcome.log.Failures().empty() ? "" : site.outcome.log.Failures()[0].reason);
    for (const char* shared : {"index.html", "symbols.html", "style.css", "search.js", "sort.js", "uses.js",
                               "search-index.js", "xref.json"}) {
        EXPECT_EQ(site.files.count(shared), 1u) << shared;
    }
    EXPECT_EQ(site.outcome.pages, site.files.size());
}

TEST_P(ExampleSite, EveryLinkOfEveryPageResolves) {
    EXPECT_EQ(testing::BrokenLinks(TheFiles()), "");
}

TEST_P(ExampleSite, EveryPageIsReachedFromTheIndex) {
    EXPECT_EQ(testing::UnreachablePages(TheFiles()), "");
}

TEST_P(ExampleSite, PagesAreUtf8AndNameNoPathOfTheMachine) {
    const WrittenSite& site = SiteOf(GetParam());
    for (const auto& [path, bytes] : site.files) {
        EXPECT_EQ(bytes.find(site.dir.Path()), std::string::npos) << path;
        EXPECT_EQ(bytes.find(kSource), std::string::npos) << path;
        if (path.ends_with(".html")) {
            EXPECT_NE(bytes.find("<meta charset=\"utf-8\">"), std::string::npos) << path;
        }
    }
}

// Every use that xref.json lists is a link, within the element of its line, to its symbol's href.
TEST_P(ExampleSite, EveryReferenceIsALinkOnItsLineToItsSymbol) {
    const Files& files = TheFiles();
    const nlohmann::json xref = nlohmann::json::parse(files.at("xref.json"));
    std::map<std::string, testing::ScannedPage> pages;
    for (const auto& file : xref["files"]) pages[file["page"]] = testing::ScanPage(files.at(file["page"]));
    // The links of each line element of each page, as (line id, target).
    std::map<std::string, std::multiset<std::pair<std::string, std::string>>> linksByPage;
    for (const auto& [page, scanned] : pages) {
        for (const testing::ScannedLink& link : scanned.links) {
            const testing::Target target = testing::Resolve(page, link.href);
            linksByPage[page].insert({link.line, target.path + "#" + target.fragment});
        }
    }
    ASSERT_FALSE(xref["references"].empty());
    std::map<std::string, std::multiset<std::pair<std::string, std::string>>> expected;
    for (const auto& reference : xref["references"]) {
        const auto& file = xref["files"][reference["file"].get<std::size_t>()];
        const auto& symbol = xref["symbols"][reference["symbol"].get<std::size_t>()];
        std::string href = symbol["href"];
        if (href.find('#') == std::string::npos) href += "#";
        expected[file["page"]].insert({"L" + std::to_string(reference["line"].get<int>()), href});
    }
    for (const auto& [page, uses] : expected) {
        for (const auto& use : uses) {
            EXPECT_EQ(linksByPage[page].count(use), uses.count(use)) << page << " " << use.first << " -> " << use.second;
        }
    }
}

TEST_P(ExampleSite, XrefListsEveryFileWithItsPages) {
    const Files& files = TheFiles();
    const nlohmann::json xref = nlohmann::json::parse(files.at("xref.json"));
    for (const auto& file : xref["files"]) {
        EXPECT_EQ(files.count(file["page"]), 1u) << file["path"];
        const std::string kind = file["kind"];
        const bool drawn = kind == "form" || kind == "usercontrol";
        EXPECT_EQ(file.contains("designPage"), drawn) << file["path"];
        if (drawn) {
            EXPECT_EQ(files.count(file["designPage"]), 1u) << file["path"];
        }
    }
    const std::vector<std::string> keys{"id", "name", "kind", "file", "line", "column", "public", "href"};
    for (const auto& symbol : xref["symbols"]) {
        for (const std::string& key : keys) EXPECT_TRUE(symbol.contains(key)) << key;
    }
}

// One shape per control that has a place on the form, where its header and its containers say.
TEST_P(ExampleSite, FormDrawingsHaveEveryVisibleControlInPlace) {
    const Files& files = TheFiles();
    const nlohmann::json xref = nlohmann::json::parse(files.at("xref.json"));
    PosixFileSystem disk;
    const model::ProjectModel model = model::BuildProjectModel(disk, kSource + "/examples/" + GetParam());
    std::size_t drawn = 0;
    for (const auto& file : xref["files"]) {
        if (!file.contains("designPage")) continue;
        const model::DesignerHeader& header = model.files[file["id"].get<std::size_t>()].header;
        const testing::ScannedPage page = testing::ScanPage(files.at(file["designPage"]));
        std::vector<std::string> expected;
        for (std::size_t n = 1; n < header.objects.size(); ++n) {
            const model::DesignerObject& object = header.objects[n];
            if (object.type.ends_with("Menu") || object.Property("Width") == nullptr) continue;
            // Twips, 15 a pixel, from the corner of each container out to the form.
            double left = 0;
            double top = 0;
            for (int at = static_cast<int>(n); at > 0; at = header.objects[static_cast<std::size_t>(at)].container) {
                left += std::stod(header.objects[static_cast<std::size_t>(at)].Property("Left")->value);
                top += std::stod(header.objects[static_cast<std::size_t>(at)].Property("Top")->value);
            }
            expected.push_back(object.name + (object.index ? "(" + std::to_string(*object.index) + ")" : "") + " " +
                               Pixels(left / 15) + "," + Pixels(top / 15) + " " +
                               Pixels(std::stod(object.Property("Width")->value) / 15) + "x" +
                               Pixels(std::stod(object.Property("Height")->value) / 15));
        }
        std::vector<std::string> shapes;
        for (const auto& shape : page.controls) {
            shapes.push_back(shape.at("data-control") + (shape.count("data-index") ? "(" + shape.at("data-index") + ")" : "") +
                             " " + shape.at("x") + "," + shape.at("y") + " " + shape.at("width") + "x" + shape.at("height"));
        }
        EXPECT_EQ(shapes, expected) << file["path"];
        drawn += shapes.size();
    }
    EXPECT_GT(drawn, 10u);
}

TEST_P(ExampleSite, TheSameBytesWithOneWorkerOrMany) {
    const Files& one = TheFiles();
    const Files& many = SiteOf(GetParam(), 4).files;
    ASSERT_EQ(one.size(), many.size());
    for (const auto& [path, bytes] : one) EXPECT_TRUE(many.count(path) && many.at(path) == bytes) << path;
}

TEST_P(ExampleSite, TheDeadCodePageListsAKnownDeadProcedureAndNoEventProcedure) {
    const std::string example = GetParam();
    const std::string knownDead = example.starts_with("vb3")   ? "dbutil.StockReport"
                                  : example.starts_with("vb4") ? "PRICING.BoxVolume"
                                                               : "ShopTypes.FillLines";
    const std::string& page = TheFiles().at("dead-code.html");
    std::set<std::string> listed;
    for (const testing::ScannedLink& link : testing::ScanPage(page).links) listed.insert(link.text);
    EXPECT_EQ(listed.count(knownDead), 1u) << knownDead;
    for (const std::string& name : listed) {
        for (const char* event : {"_Click", "_Load", "_Unload", "_Change", "_Initialize", "_Terminate"}) {
            EXPECT_FALSE(name.ends_with(event)) << name;
        }
    }
}

TEST(ExampleSiteOfClasses, AnInterfaceMemberAndItsImplementationsLeadToEachOther) {
    const Files& files = SiteOf("vb6/Shop.vbp").files;
    EXPECT_NE(files.at("IPriced.cls.html").find("<b>Implemented by</b> <a href=\"clsItem.cls.html#sym-IPriced_Total\""),
              std::string::npos);
    EXPECT_NE(files.at("clsItem.cls.html").find("<b>Implements</b> <a href=\"IPriced.cls.html#sym-Total\""),
              std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleSite, ::testing::Values("vb3/STOCK.MAK", "vb4/Orders.vbp", "vb6/Shop.vbp"),
                         [](const auto& info) { return std::string(info.param).substr(0, 3); });

}  // namespace
}  // namespace pellorin::site
