#include "site/index_pages/IndexPage.h"

#include <array>

#include "model/Names.h"
#include "platform/PathText.h"
#include "site/skeleton/FileKinds.h"
#include "site/skeleton/Href.h"
#include "site/skeleton/Html.h"
#include "site/skeleton/PageFrame.h"
#include "site/skeleton/PageNames.h"
#include "site/skeleton/Site.h"

namespace pellorin::site {

using model::EntryKind;
using model::ProjectModel;

namespace {

void Fact(std::string& out, std::string_view label, std::string_view escapedValue) {
    if (escapedValue.empty()) return;
    out += "<dt>";
    out += label;
    out += "</dt><dd>";
    out += escapedValue;
    out += "</dd>\n";
}

std::string Version(const model::ProjectFile& project) {
    const auto major = project.MajorVersion();
    if (!major) return {};
    return std::to_string(*major) + "." + std::to_string(project.MinorVersion().value_or(0)) + "." +
           std::to_string(project.RevisionVersion().value_or(0));
}

std::size_t ProcedureCount(const ProjectModel& model, const model::SourceFile& file) {
    std::size_t count = 0;
    for (model::SymbolId id = file.firstSymbol; id < file.endSymbol; ++id) count += IsProcedure(model.symbols[id].kind);
    return count;
}

// The member of the group that a Reference=*\A line names, or npos.
std::size_t MemberNamed(const Site& site, std::size_t project, const model::ProjectReference& reference) {
    if (!site.IsGroup()) return kNoProject;
    const std::string directory(ParentOf(AbsolutePath(site.Model(project).projectPath, "/")));
    const std::string wanted = AbsolutePath(reference.path, directory);
    for (std::size_t p = 0; p < site.ProjectCount(); ++p) {
        if (model::EqualsIgnoringAsciiCase(AbsolutePath(site.Model(p).projectPath, "/"), wanted)) return p;
    }
    return kNoProject;
}

class IndexWriter {
public:
    IndexWriter(std::string& out, const Site& site, const SiteExtensions& extensions, std::size_t project)
        : out_(out), site_(site), extensions_(extensions), project_(project), map_(site.Map(project)), model_(site.Model(project)),
          context_{site, project, map_.IndexPage()} {}

    void Write(std::string_view leftOut) {
        PageHeading heading;
        heading.title = "Index";
        heading.usesTables = true;
        const std::size_t begin = BeginPage(out_, context_, heading);
        out_ += leftOut;
        Settings();
        Counts();
        for (const auto& extension : extensions_) extension->IndexSections(context_, out_);
        Files();
        References("References", model_.project.references);
        References("Components", model_.project.components);
        Problems();
        EndPage(out_, context_, heading, begin);
    }

private:
    void Settings() {
        const model::ProjectFile& project = model_.project;
        const std::string type = ProjectTypeLabel(project.format == model::ProjectFormat::Vb3 ? "Vb3" : project.Type());
        out_ += "<h1><span class=\"file\">" + Escaped(map_.ProjectName()) + "</span> <span class=\"kind\">" +
                Escaped(type) + "</span></h1>\n<dl class=\"project\">\n";
        Fact(out_, "Title", Escaped(map_.Utf8(project.Title())));
        Fact(out_, "Type", Escaped(type));
        Fact(out_, "Version", Escaped(Version(project)));
        Fact(out_, "Startup", Startup());
        Fact(out_, "Project file", Escaped(map_.Utf8(LastPathPart(model_.projectPath))));
        // Named from the project file's folder: the site holds no path of the machine that made it.
        Fact(out_, "Source root",
             model_.sourceRoot == "." ? "the project's folder" : Escaped(map_.Utf8(model_.sourceRoot)));
        for (const auto& [key, label] : std::array<std::pair<const char*, const char*>, 4>{
                 {{"VersionCompanyName", "Company"},
                  {"VersionFileDescription", "Description"},
                  {"VersionProductName", "Product"},
                  {"VersionLegalCopyright", "Copyright"}}}) {
            Fact(out_, label, Escaped(map_.Utf8(project.Setting(key))));
        }
        Fact(out_, "Code page",
             Escaped(model_.codePage + (model_.codePageDetected ? " (detected)" : "")));
        out_ += "</dl>\n";
    }

    std::string Startup() const {
        const model::SymbolId startup = model_.StartupSymbol();
        if (startup == model::kNoSymbol) return Escaped(map_.Utf8(model_.project.Startup()));
        std::string link;
        AppendLink(link, map_.DefinitionHref(context_.page, startup), map_.Utf8(model_.symbols[startup].name),
                   " title=\"" + map_.TitleHtml(startup) + "\"");
        return link;
    }

    void Counts() {
        std::array<std::size_t, 7> byKind{};
        std::size_t lines = 0;
        std::size_t procedures = 0;
        std::size_t uses = 0;
        for (const model::SourceFile& file : model_.files) {
            ++byKind[static_cast<std::size_t>(file.entry.kind)];
            lines += file.source.LineCount();
            procedures += ProcedureCount(model_, file);
            uses += file.references.size();
        }
        out_ += "<section class=\"counts\"><h2>In numbers</h2><ul class=\"counts\">";
        for (std::size_t kind = 0; kind < byKind.size(); ++kind) {
            if (byKind[kind] == 0) continue;
            out_ += "<li><b>" + std::to_string(byKind[kind]) + "</b> ";
            AppendEscaped(out_, model::LowerAscii(FileKindPlural(static_cast<EntryKind>(kind))));
            out_ += "</li>";
        }
        out_ += "<li><b>" + std::to_string(lines) + "</b> lines</li><li><b>" + std::to_string(procedures) + "</b> procedures</li>";
        out_ += "<li><b>" + std::to_string(model_.symbols.size()) + "</b> ";
        AppendLink(out_, RelativeHref(context_.page, map_.SymbolsPage()), "symbols");
        out_ += "</li><li><b>" + std::to_string(uses) + "</b> linked uses</li></ul></section>\n";
    }

    void Files() {
        out_ += "<section class=\"files\"><h2>Files</h2>\n<table class=\"sortable\"><thead><tr><th>Kind</th><th>Name</th>"
                "<th>Path</th><th data-sort=\"number\">Lines</th><th data-sort=\"number\">Procedures</th></tr></thead>"
                "<tbody>\n";
        for (const model::SourceFile& file : model_.files) {
            const FilePlace& place = map_.File(file.id);
            out_ += "<tr><td>";
            out_ += FileKindLabel(file);
            out_ += "</td><td>";
            AppendLink(out_, RelativeHref(context_.page, place.parts.front().page), map_.Utf8(file.vbName));
            if (!place.designPage.empty()) {
                out_ += " ";
                AppendLink(out_, RelativeHref(context_.page, place.designPage), "form", " class=\"aside\"");
            }
            out_ += "</td><td>";
            AppendEscaped(out_, place.path);
            out_ += "</td><td>" + std::to_string(file.source.LineCount()) + "</td><td>" + std::to_string(ProcedureCount(model_, file)) +
                    "</td></tr>\n";
        }
        out_ += "</tbody></table></section>\n";
    }

    void References(std::string_view title, const std::vector<model::ProjectReference>& references) {
        if (references.empty()) return;
        out_ += "<section class=\"references\"><h2>";
        out_ += title;
        out_ += "</h2><ul>\n";
        for (const model::ProjectReference& reference : references) {
            const std::string file = map_.Utf8(LastPathPart(reference.path));
            const std::string name = reference.description.empty() ? file : map_.Utf8(reference.description);
            out_ += "<li>";
            const std::size_t member = reference.isProject ? MemberNamed(site_, project_, reference) : kNoProject;
            if (member != kNoProject) {
                AppendLink(out_, RelativeHref(context_.page, site_.Map(member).IndexPage()), site_.Map(member).ProjectName());
                out_ += " <span class=\"aside\">project of this group</span>";
            } else {
                AppendEscaped(out_, name.empty() ? reference.text : name);
                if (!file.empty() && file != name) out_ += " <span class=\"aside\">" + Escaped(file) + "</span>";
                if (reference.isProject) out_ += " <span class=\"aside\">project</span>";
            }
            out_ += "</li>\n";
        }
        out_ += "</ul></section>\n";
    }

    void Problems() {
        if (model_.problems.empty()) return;
        out_ += "<section class=\"problems\"><h2>Not read</h2><ul>\n";
        for (const model::Problem& problem : model_.problems) {
            out_ += "<li>";
            AppendEscaped(out_, map_.Utf8(problem.file == model_.projectPath ? LastPathPart(problem.file) : problem.file));
            out_ += ": ";
            AppendEscaped(out_, problem.reason);
            out_ += "</li>\n";
        }
        out_ += "</ul></section>\n";
    }

    std::string& out_;
    const Site& site_;
    const SiteExtensions& extensions_;
    std::size_t project_;
    const SiteMap& map_;
    const ProjectModel& model_;
    PageContext context_;
};

}  // namespace

std::string ProjectTypeLabel(const std::string& type) {
    static constexpr std::pair<const char*, const char*> kTypes[] = {
        {"Exe", "Standard EXE"}, {"OleDll", "ActiveX DLL"}, {"OleExe", "ActiveX EXE"},
        {"Control", "ActiveX Control"}, {"Vb3", "Standard EXE (Visual Basic 3)"}};
    for (const auto& [key, label] : kTypes) {
        if (model::EqualsIgnoringAsciiCase(type, key)) return label;
    }
    return type.empty() ? "Standard EXE" : type;
}

void AppendIndexPage(std::string& out, const Site& site, const SiteExtensions& extensions, std::size_t project,
                     std::string_view leftOut) {
    IndexWriter(out, site, extensions, project).Write(leftOut);
}

void AppendGroupIndexPage(std::string& out, const Site& site, std::string_view leftOut) {
    const PageContext context{site, kNoProject, site.TopIndex()};
    PageHeading heading;
    heading.title = site.GroupName();
    heading.usesTables = true;
    const std::size_t begin = BeginPage(out, context, heading);
    out += leftOut;
    out += "<h1><span class=\"file\">" + Escaped(site.GroupName()) + "</span> <span class=\"kind\">Project group</span></h1>\n";
    out += "<section class=\"files\"><h2>Projects</h2>\n<table class=\"sortable\"><thead><tr><th>Project</th><th>Type</th>"
           "<th>Project file</th><th data-sort=\"number\">Files</th><th data-sort=\"number\">Lines</th></tr></thead><tbody>\n";
    for (std::size_t p = 0; p < site.ProjectCount(); ++p) {
        const ProjectModel& model = site.Model(p);
        const SiteMap& map = site.Map(p);
        std::size_t lines = 0;
        for (const model::SourceFile& file : model.files) lines += file.source.LineCount();
        out += "<tr><td>";
        AppendLink(out, RelativeHref(context.page, map.IndexPage()), map.ProjectName());
        out += "</td><td>" + Escaped(ProjectTypeLabel(model.project.Type())) + "</td><td>";
        AppendEscaped(out, map.Utf8(LastPathPart(model.projectPath)));
        out += "</td><td>" + std::to_string(model.files.size()) + "</td><td>" + std::to_string(lines) + "</td></tr>\n";
    }
    out += "</tbody></table></section>\n";
    if (!site.Group()->problems.empty()) {
        out += "<section class=\"problems\"><h2>Not read</h2><ul>\n";
        for (const model::Problem& problem : site.Group()->problems) {
            const std::string_view file =
                problem.file == site.Group()->groupPath ? LastPathPart(problem.file) : std::string_view(problem.file);
            out += "<li>" + Escaped(ForwardSlashes(file)) + ": " + Escaped(problem.reason) + "</li>\n";
        }
        out += "</ul></section>\n";
    }
    EndPage(out, context, heading, begin);
}

}  // namespace pellorin::site
