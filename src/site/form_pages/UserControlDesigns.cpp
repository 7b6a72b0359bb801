#include "site/form_pages/UserControlDesigns.h"

#include "model/Names.h"

namespace pellorin::site {

const FormPreview* UserControlDesigns::Of(model::SymbolId userControl) {
    if (userControl == model::kNoSymbol || model_.symbols[userControl].kind != model::SymbolKind::UserControl) return nullptr;
    const model::SourceFile& file = model_.files[model_.symbols[userControl].file];
    if (file.header.objects.empty()) return nullptr;
    if (const auto done = measured_.find(userControl); done != measured_.end()) return done->second.get();
    if (depth_ >= kMostDepth) return nullptr;
    ++depth_;
    // Its own entry is made first, empty, so that a user control that holds itself finds that.
    std::unique_ptr<FormPreview>& slot = measured_[userControl];
    auto design = std::make_unique<FormPreview>(MeasureForm(file.header, false, file.companions, LookupIn(file)));
    slot = std::move(design);
    --depth_;
    return slot.get();
}

DesignLookup UserControlDesigns::LookupIn(const model::SourceFile& file) {
    return [this, &file](const model::DesignerObject& control) -> const FormPreview* {
        const model::SymbolId symbol = file.Member(model::NameKey(control.name));
        return symbol == model::kNoSymbol ? nullptr : Of(model_.symbols[symbol].typeSymbol);
    };
}

}  // namespace pellorin::site
