#include "site/form_pages/PreviewProperties.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>

#include "model/Names.h"

namespace pellorin::site {

namespace {

// A form of hundreds of broken references says so in a few lines, not hundreds.
constexpr std::size_t kMostNotes = 20;

std::string OffsetText(std::uint32_t offset) {
    char text[16];
    std::snprintf(text, sizeof text, "%04X", offset);
    return text;
}

}  // namespace

const model::DesignerProperty* NumberedBlock::Field(std::string_view name) const {
    for (const auto& [field, property] : fields) {
        if (model::EqualsIgnoringAsciiCase(field, name)) return property;
    }
    return nullptr;
}

std::vector<NumberedBlock> NumberedBlocks(const model::DesignerObject& object, std::string_view prefix, std::size_t most) {
    std::map<int, NumberedBlock> blocks;
    for (const model::DesignerProperty& property : object.properties) {
        std::string_view name = property.name;
        if (name.size() <= prefix.size() || !model::EqualsIgnoringAsciiCase(name.substr(0, prefix.size()), prefix)) continue;
        name.remove_prefix(prefix.size());
        int number = 0;
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
        if (error != std::errc()) continue;
        name.remove_prefix(static_cast<std::size_t>(end - name.data()));
        if (prefix.ends_with('(') && name.starts_with(')')) name.remove_prefix(1);  // "ColumnHeader(2).Text"
        if (!name.starts_with('.')) continue;
        name.remove_prefix(1);
        if (blocks.size() >= most && !blocks.contains(number)) continue;
        NumberedBlock& block = blocks[number];
        block.number = number;
        block.fields.emplace_back(name, &property);
    }
    std::vector<NumberedBlock> out;
    for (auto& [number, block] : blocks) out.push_back(std::move(block));
    return out;
}

template <typename Read>
auto PreviewProperties::FromCompanion(const model::DesignerObject& object, std::string_view property, Read read)
    -> decltype(read(std::string_view(), 0u).value) {
    const model::DesignerProperty* found = object.Property(property);
    if (found == nullptr) return std::nullopt;
    const std::optional<model::CompanionReference> reference = model::CompanionReferenceOf(found->value);
    if (!reference) return std::nullopt;
    const model::CompanionFile* companion = model::FindCompanion(companions_, reference->file);
    if (companion == nullptr || !companion->problem.empty()) {
        const auto noted = [&](const std::string& name) { return model::EqualsIgnoringAsciiCase(name, reference->file); };
        if (std::none_of(unread_.begin(), unread_.end(), noted)) {
            unread_.push_back(reference->file);
            Note(reference->file + " could not be read (" + (companion ? companion->problem : "not found") +
                 "): what it holds is drawn as a placeholder.");
        }
        return std::nullopt;
    }
    auto value = read(companion->bytes, reference->offset);
    if (!value.problem.empty()) {
        Note(object.name + "." + std::string(property) + ": " + reference->file + " at " + OffsetText(reference->offset) +
             " " + value.problem + ".");
    }
    return std::move(value.value);
}

std::string PreviewProperties::Text(const model::DesignerObject& object, std::string_view property) {
    const model::DesignerProperty* found = object.Property(property);
    if (found == nullptr) return {};
    if (!model::CompanionReferenceOf(found->value)) return model::Unquoted(found->value);
    return FromCompanion(object, property, model::CompanionText).value_or(std::string(kMissingText));
}

std::vector<std::string> PreviewProperties::List(const model::DesignerObject& object, std::string_view property) {
    return FromCompanion(object, property, model::CompanionList).value_or(std::vector<std::string>{});
}

model::CompanionPicture PreviewProperties::Picture(const model::DesignerObject& object, std::string_view property) {
    const model::DesignerProperty* found = object.Property(property);
    if (found == nullptr || !model::CompanionReferenceOf(found->value)) return {};
    return FromCompanion(object, property, model::CompanionPictureAt)
        .value_or(model::CompanionPicture{model::PictureFormat::Missing, {}});
}

void PreviewProperties::Note(std::string note) {
    if (notes_.size() < kMostNotes) {
        notes_.push_back(std::move(note));
    } else {
        ++notesLeftOut_;
    }
}

std::vector<std::string> PreviewProperties::TakeNotes() {
    if (notesLeftOut_ > 0) notes_.push_back("And " + std::to_string(notesLeftOut_) + " more of the companion's values.");
    notesLeftOut_ = 0;
    return std::move(notes_);
}

}  // namespace pellorin::site
