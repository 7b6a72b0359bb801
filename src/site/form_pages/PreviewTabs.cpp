#include "site/form_pages/PreviewTabs.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "model/Names.h"

namespace pellorin::site {

namespace {

using model::EqualsIgnoringAsciiCase;

constexpr int kMostTabs = 100;

// The number after `prefix` in `text` and what follows it: "Tab(2).Control(0)" with prefix
// "Tab(" gives 2 and ").Control(0)".
std::optional<int> NumberAfter(std::string_view& text, std::string_view prefix) {
    if (text.size() < prefix.size() || !EqualsIgnoringAsciiCase(text.substr(0, prefix.size()), prefix)) return std::nullopt;
    text.remove_prefix(prefix.size());
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || number < 0) return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return number;
}

}  // namespace

bool HoldsTabPages(const model::DesignerObject& object) { return EqualsIgnoringAsciiCase(ShortType(object.type), "SSTab"); }

std::vector<std::string> TabCaptions(const model::DesignerObject& object, PreviewProperties& properties) {
    std::map<int, std::string> captions;
    if (HoldsTabPages(object)) {
        const model::DesignerProperty* count = object.Property("Tabs");
        const int tabs = std::clamp(count != nullptr ? std::atoi(count->value.c_str()) : 3, 1, kMostTabs);
        for (int n = 0; n < tabs; ++n) captions[n] = properties.Text(object, "TabCaption(" + std::to_string(n) + ")");
    } else {
        for (const NumberedBlock& tab : NumberedBlocks(object, "Tabs.Tab", kMostTabs)) {
            if (const model::DesignerProperty* caption = tab.Field("Caption")) {
                captions[tab.number] = properties.Text(object, caption->name);
            }
        }
    }
    std::vector<std::string> out;
    for (auto& [tab, caption] : captions) out.push_back(WithoutAccelerators(caption));
    return out;
}

int PageOf(const model::DesignerObject& host, const model::DesignerObject& child) {
    const std::string named = child.index ? child.name + "(" + std::to_string(*child.index) + ")" : child.name;
    for (const model::DesignerProperty& property : host.properties) {
        std::string_view name = property.name;
        const std::optional<int> page = NumberAfter(name, "Tab(");
        if (!page || !NumberAfter(name, ").Control(") || name != ")") continue;
        if (EqualsIgnoringAsciiCase(model::Unquoted(property.value), named)) return *page;
    }
    return -1;
}

std::vector<DrawStep> DrawingOrder(const std::vector<DrawnControl>& controls) {
    // children[0] holds the form's own; children[n + 1] those of controls[n].
    std::vector<std::vector<std::size_t>> children(controls.size() + 1);
    for (std::size_t n = 0; n < controls.size(); ++n) children[static_cast<std::size_t>(controls[n].parent + 1)].push_back(n);
    for (std::size_t n = 0; n < controls.size(); ++n) {
        if (!controls[n].pagesHeld) continue;
        std::stable_sort(children[n + 1].begin(), children[n + 1].end(),
                         [&](std::size_t a, std::size_t b) { return controls[a].page < controls[b].page; });
    }
    struct Frame {
        std::size_t holder;  // into children
        std::size_t next = 0;
        int page = -1;       // of a tab control: the page open, -1 before the first
    };
    std::vector<DrawStep> steps;
    std::vector<Frame> stack{{0}};
    while (!stack.empty()) {
        Frame& frame = stack.back();
        const std::size_t holder = frame.holder;
        const bool tabbed = holder > 0 && controls[holder - 1].pagesHeld;
        if (frame.next == children[holder].size()) {
            if (tabbed && frame.page >= 0) {
                steps.push_back({DrawStep::ClosePage, holder - 1});
                steps.push_back({DrawStep::ClosePages, holder - 1});
            }
            stack.pop_back();
            continue;
        }
        const std::size_t child = children[holder][frame.next++];
        if (tabbed && controls[child].page != frame.page) {
            steps.push_back({frame.page >= 0 ? DrawStep::ClosePage : DrawStep::OpenPages, holder - 1});
            frame.page = controls[child].page;
            steps.push_back({DrawStep::OpenPage, holder - 1, frame.page});
        }
        steps.push_back({DrawStep::Control, child});
        stack.push_back({child + 1});
    }
    return steps;
}

}  // namespace pellorin::site
