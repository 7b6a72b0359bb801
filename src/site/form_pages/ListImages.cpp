/*
 * Gathers the numbered images of a form's objects once, then answers lookups from that store. The
 * ImageLists constructor runs ListImagesOf over the objects and keeps each non-empty result under
 * its object's index; Of finds a result by that index, NamedBy by the object's name. ImageOfBlock
 * then picks one image out of such a result for a numbered block. The lookups return references
 * and pointers into the store, so the store must outlive them.
 */
#include "site/form_pages/ListImages.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "model/Names.h"

namespace pellorin::site {

namespace {

// A list of more images than a toolbar shows is read as far as this.
constexpr std::size_t kMostImages = 256;

// Gives Of and NamedBy something lasting to refer to when there is no match.
const std::vector<ListImage> kNoImages;

// The whole text must be a number that fits an int: "12" gives 12, while "12a", " 12" and empty
// text give none.
std::optional<int> Number(std::string_view value) {
    int number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
    return number;
}

}  // namespace

std::vector<ListImage> ListImagesOf(const model::DesignerObject& object, PreviewProperties& properties) {
    std::vector<ListImage> images;
    for (const NumberedBlock& block : NumberedBlocks(object, "Images.ListImage", kMostImages)) {
        ListImage image;
        image.number = block.number;
        if (const model::DesignerProperty* key = block.Field("Key")) image.key = properties.Text(object, key->name);
        if (const model::DesignerProperty* picture = block.Field("Picture")) image.picture = properties.Picture(object, picture->name);
        images.push_back(std::move(image));
    }
    return images;
}

ImageLists::ImageLists(const model::DesignerHeader& header, PreviewProperties& properties) : header_(header) {
    // Object 0 is passed over. Rising n keeps lists_ sorted, which the binary search in Of needs.
    for (std::size_t n = 1; n < header.objects.size(); ++n) {
        std::vector<ListImage> images = ListImagesOf(header.objects[n], properties);
        if (!images.empty()) lists_.emplace_back(n, std::move(images));
    }
}

const std::vector<ListImage>& ImageLists::Of(std::size_t object) const {
    const auto found = std::lower_bound(lists_.begin(), lists_.end(), object,
                                        [](const auto& list, std::size_t n) { return list.first < n; });
    // The search may stop at a later object: with lists for 3 and 7, asking for 5 lands on 7, so
    // the index is compared again.
    return found != lists_.end() && found->first == object ? found->second : kNoImages;
}

const std::vector<ListImage>& ImageLists::NamedBy(const model::DesignerObject& control) const {
    const model::DesignerProperty* named = control.Property("ImageList");
    if (named == nullptr) return kNoImages;
    const std::string name = model::Unquoted(named->value);
    for (const auto& [object, images] : lists_) {
        if (model::EqualsIgnoringAsciiCase(header_.objects[object].name, name)) return images;
    }
    return kNoImages;
}

const ListImage* ImageOfBlock(const std::vector<ListImage>& images, const NumberedBlock& block) {
    std::optional<int> number;
    std::string key;
    for (const char* field : {"ImageIndex", "Image"}) {
        const model::DesignerProperty* property = block.Field(field);
        if (property == nullptr || number) continue;
        // Text that is no number is kept as a key, so an Image of "open" is looked up by key.
        number = Number(property->value);
        if (!number && key.empty()) key = model::Unquoted(property->value);
    }
    if (const model::DesignerProperty* property = block.Field("ImageKey"); property != nullptr && key.empty()) {
        key = model::Unquoted(property->value);
    }
    for (const ListImage& image : images) {
        // A number rules out the key even when no image has that number.
        if (number ? image.number == *number : !key.empty() && model::EqualsIgnoringAsciiCase(image.key, key)) return &image;
    }
    return nullptr;
}

}  // namespace pellorin::site
