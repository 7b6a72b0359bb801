#include "site/form_pages/UserControlDesigns.h"

#include "model/Names.h"

namespace pellorin::site {

UserControlDesigns::UserControlDesigns(const std::vector<model::SourceFile>& files) {
    for (const model::SourceFile& file : files) {
        if (file.entry.kind == model::EntryKind::UserControl && !file.header.objects.empty()) {
            userControls_.emplace(model::NameKey(file.vbName), &file);
        }
    }
}

const FormPreview* UserControlDesigns::Find(std::string_view type) {
    const std::string key = model::NameKey(ShortType(type));
    const auto file = userControls_.find(key);
    if (file == userControls_.end()) return nullptr;
    if (const auto done = measured_.find(key); done != measured_.end()) return done->second.get();
    if (depth_ >= kMostDepth) return nullptr;
    ++depth_;
    // Its own entry is made first, empty, so that a user control that holds itself finds that.
    std::unique_ptr<FormPreview>& slot = measured_[key];
    auto design = std::make_unique<FormPreview>(
        MeasureForm(file->second->header, false, file->second->companions, Lookup()));
    slot = std::move(design);
    --depth_;
    return slot.get();
}

}  // namespace pellorin::site
