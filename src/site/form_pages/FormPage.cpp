#include "site/form_pages/FormPage.h"

#include <functional>
#include <unordered_map>

#include "model/Names.h"
#include "site/form_pages/FormPreview.h"
#include "site/form_pages/ListImages.h"
#include "site/form_pages/PreviewPictures.h"
#include "site/form_pages/PreviewProperties.h"
#include "site/form_pages/PreviewSvg.h"
#include "site/form_pages/UserControlDesigns.h"
#include "site/skeleton/FileKinds.h"
#include "site/skeleton/Href.h"
#include "site/skeleton/Html.h"
#include "site/skeleton/PageFrame.h"
#include "site/skeleton/PageNames.h"
#include "site/skeleton/Site.h"
#include "site/skeleton/UseList.h"

namespace pellorin::site {

using model::DesignerObject;
using model::SymbolId;

namespace {

// An image list's images in the list of controls, at most this many pixels a side, and in all
// within a budget of their own beside the preview's.
constexpr int kListImageSide = 32;
constexpr std::size_t kMostListImageBytes = 128 * 1024;

class FormPageWriter {
public:
    FormPageWriter(std::string& out, const Site& site, std::size_t project, model::FileId file)
        : out_(out), site_(site), project_(project), map_(site.Map(project)), model_(site.Model(project)),
          file_(model_.files[file]), place_(map_.File(file)), context_{site, project, place_.designPage},
          utf8_([this](std::string_view bytes) { return map_.Utf8(bytes); }), uses_(site, place_.designPage) {
        for (SymbolId id = file_.firstSymbol; id < file_.endSymbol; ++id) {
            const SymbolId handled = model_.symbols[id].handles;
            if (handled != model::kNoSymbol) handlers_[handled].push_back(id);
        }
        const auto& objects = file_.header.objects;
        held_.resize(objects.size());
        for (std::size_t n = 1; n < objects.size(); ++n) {
            const auto container = static_cast<std::size_t>(std::max(objects[n].container, 0));
            held_[container].push_back(n);
            elements_[model::NameKey(objects[n].name)].push_back(n);
        }
    }

    void Write() {
        PageHeading heading;
        heading.title = place_.name + " (form)";
        heading.trail = PathParts(place_.path);
        heading.codePage = place_.parts.front().page;
        heading.designPage = place_.designPage;
        const std::size_t begin = BeginPage(out_, context_, heading);
        const std::string name = map_.Utf8(file_.vbName);
        out_ += "<h1><span class=\"file\">";
        AppendEscaped(out_, name);
        out_ += "</span> <span class=\"kind\">";
        out_ += FileKindLabel(file_);
        out_ += "</span></h1>\n<p class=\"facts\"><span>";
        AppendLink(out_, RelativeHref(context_.page, heading.codePage), place_.path, " title=\"Its code\"");
        const bool titleBar = file_.entry.kind == model::EntryKind::Form;
        UserControlDesigns designs(model_);
        const FormPreview preview = MeasureForm(file_.header, titleBar, file_.companions, designs.LookupIn(file_));
        out_ += "</span><span>" + std::to_string(file_.header.objects.size() - 1) + " controls</span>";
        out_ += "<span class=\"scale\">Scale: " + ScaleModeName(preview.scaleMode) + "</span></p>\n";
        out_ += "<figure class=\"form-preview\">";
        std::vector<std::string> notes = preview.notes;
        for (std::string& note : AppendPreviewSvg(out_, preview, name, utf8_)) notes.push_back(std::move(note));
        out_ += "</figure>\n";
        Notes(notes);
        OwnEventsAndProperties();
        out_ += "<section class=\"controls\"><h2>Controls</h2>\n";
        if (held_[0].empty()) out_ += "<p>None.</p>\n";
        Tree(held_[0]);
        out_ += "</section>\n";
        EndPage(out_, context_, heading, begin);
    }

private:
    // What the preview could not draw from the binary companion, and why.
    void Notes(const std::vector<std::string>& notes) {
        if (notes.empty()) return;
        out_ += "<ul class=\"preview-notes\">";
        for (const std::string& note : notes) {
            out_ += "<li>";
            AppendEscaped(out_, utf8_(note));
            out_ += "</li>";
        }
        out_ += "</ul>\n";
    }

    void OwnEventsAndProperties() {
        const DesignerObject& form = file_.header.objects.front();
        out_ += "<section class=\"form-own\"><h2>The ";
        AppendEscaped(out_, model::LowerAscii(FileKindLabel(file_)));
        out_ += " itself</h2>\n";
        Events(file_.symbol, true);
        Properties(form, "Properties");
        out_ += "</section>\n";
    }

    // Links to the event procedures bound to `symbol`.
    void Events(SymbolId symbol, bool folded) {
        const auto found = handlers_.find(symbol);
        if (found == handlers_.end()) return;
        std::string links;
        for (SymbolId handler : found->second) {
            const std::string name = map_.Utf8(model_.symbols[handler].name);
            const std::size_t underscore = name.rfind('_');
            links += "<li>";
            AppendLink(links, map_.DefinitionHref(context_.page, handler),
                       underscore == std::string::npos ? name : name.substr(underscore + 1),
                       " title=\"" + map_.TitleHtml(handler) + "\"");
            links += "</li>";
        }
        const std::string count = std::to_string(found->second.size());
        out_ += folded ? "<details class=\"events\"><summary>Events (" + count + ")</summary>" : "<div class=\"events\">Events: ";
        out_ += "<ul class=\"inline\">" + links + "</ul>";
        out_ += folded ? "</details>\n" : "</div>\n";
    }

    void Properties(const DesignerObject& object, std::string_view label) {
        if (object.properties.empty()) return;
        out_ += "<details class=\"properties\"><summary>";
        out_ += label;
        out_ += " (" + std::to_string(object.properties.size()) + ")</summary><table>";
        for (const model::DesignerProperty& property : object.properties) {
            out_ += "<tr><th>";
            AppendEscaped(out_, utf8_(property.name));
            out_ += "</th><td>";
            AppendEscaped(out_, utf8_(property.value));
            out_ += "</td></tr>";
        }
        out_ += "</table></details>\n";
    }

    // An image list's images, each with its number and its key.
    void ListImagesOf(const DesignerObject& element) {
        const std::vector<ListImage> images = site::ListImagesOf(element, properties_);
        if (images.empty()) return;
        out_ += "<ol class=\"list-images\">";
        for (const ListImage& image : images) {
            const std::string key = utf8_(image.key);
            out_ += "<li><span class=\"number\">" + std::to_string(image.number) + "</span>";
            listPictures_.DrawHtml(out_, image.picture, kListImageSide, kListImageSide,
                                   key.empty() ? "image " + std::to_string(image.number) : key);
            if (!key.empty()) out_ += "<span class=\"key\">" + Escaped(key) + "</span>";
            out_ += "</li>";
        }
        out_ += "</ol>";
    }

    // The controls in container order, each with what it holds below it. Walked with a stack of
    // its own: containers nest as deep as the file makes them.
    void Tree(const std::vector<std::size_t>& outermost) {
        struct Level {
            std::vector<std::size_t> objects;
            std::size_t next = 0;
        };
        std::vector<Level> levels;
        const auto open = [&](std::vector<std::size_t> objects) {
            out_ += "<ul class=\"tree\">\n";
            levels.push_back({std::move(objects), 0});
        };
        if (!outermost.empty()) open(outermost);
        while (!levels.empty()) {
            Level& level = levels.back();
            if (level.next == level.objects.size()) {
                out_ += "</ul>\n";
                levels.pop_back();
                if (!levels.empty()) out_ += "</li>\n";  // of the control that holds the level
                continue;
            }
            const std::size_t n = level.objects[level.next++];
            const std::vector<std::size_t>& group = elements_[model::NameKey(file_.header.objects[n].name)];
            if (group.front() != n) continue;
            std::vector<std::size_t> held = Control(group);
            if (held.empty()) {
                out_ += "</li>\n";
            } else {
                open(std::move(held));
            }
        }
    }

    // The entry of a control, or of all elements of a control array, up to what they hold, which
    // it returns.
    std::vector<std::size_t> Control(const std::vector<std::size_t>& group) {
        const DesignerObject& first = file_.header.objects[group.front()];
        const std::string name = utf8_(first.name);
        const SymbolId symbol = file_.Member(model::NameKey(first.name));
        out_ += "<li class=\"control\" id=\"" + Escaped(SiteMap::ControlAnchor(name)) + "\"><div class=\"entry\">";
        out_ += "<span class=\"type\">";
        AppendEscaped(out_, utf8_(first.type));
        out_ += "</span> ";
        if (symbol != model::kNoSymbol) {
            AppendLink(out_, map_.CodeHref(context_.page, symbol), name,
                       " class=\"name\" title=\"" + map_.TitleHtml(symbol) + "\"");
        } else {
            out_ += "<b class=\"name\">" + Escaped(name) + "</b>";
        }
        out_ += "</div>\n";
        std::vector<std::size_t> held;
        out_ += "<ul class=\"elements\">";
        for (std::size_t n : group) {
            const DesignerObject& element = file_.header.objects[n];
            out_ += "<li";
            if (element.index) out_ += " id=\"" + Escaped(SiteMap::ControlAnchor(name, *element.index)) + "\"";
            out_ += ">";
            if (element.index) out_ += "<span class=\"index\">(" + std::to_string(*element.index) + ")</span> ";
            const char* captionProperty = element.Property("Caption") != nullptr ? "Caption" : "Text";
            if (element.Property(captionProperty) != nullptr) {
                out_ += "<q>";
                AppendEscaped(out_, utf8_(WithoutAccelerators(properties_.Text(element, captionProperty))));
                out_ += "</q> ";
            }
            if (element.Property("Tag") != nullptr) {
                out_ += "<span class=\"tag\" title=\"Tag\">";
                AppendEscaped(out_, utf8_(properties_.Text(element, "Tag")));
                out_ += "</span> ";
            }
            ListImagesOf(element);
            Properties(element, "Properties");
            out_ += "</li>";
            held.insert(held.end(), held_[n].begin(), held_[n].end());
        }
        out_ += "</ul>\n";
        if (symbol != model::kNoSymbol) {
            Events(symbol, false);
            const auto uses = site_.UsesOf(project_, symbol);
            if (!uses.empty()) {
                out_ += "<details class=\"used\"";
                if (uses.size() <= 10) out_ += " open";
                out_ += "><summary>Used on " + std::to_string(uses.size()) + (uses.size() == 1 ? " line" : " lines") + "</summary>";
                uses_.List(out_, uses);
                out_ += "</details>\n";
            }
        }
        return held;
    }

    std::string& out_;
    const Site& site_;
    std::size_t project_;
    const SiteMap& map_;
    const model::ProjectModel& model_;
    const model::SourceFile& file_;
    const FilePlace& place_;
    PageContext context_;
    std::function<std::string(std::string_view)> utf8_;
    UseListWriter uses_;
    PreviewProperties properties_{file_.companions};  // its notes are the preview's, not taken here
    PreviewPictures listPictures_{kMostListImageBytes};  // and so are these
    std::unordered_map<SymbolId, std::vector<SymbolId>> handlers_;
    std::vector<std::vector<std::size_t>> held_;  // by object: the objects it holds
    std::unordered_map<std::string, std::vector<std::size_t>> elements_;  // by name key: its objects
};

}  // namespace

void AppendFormPage(std::string& out, const Site& site, std::size_t project, model::FileId file) {
    FormPageWriter(out, site, project, file).Write();
}

}  // namespace pellorin::site
