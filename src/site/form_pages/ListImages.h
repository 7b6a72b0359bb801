#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/Companion.h"
#include "model/DesignerHeader.h"
#include "site/form_pages/PreviewProperties.h"

namespace pellorin::site {

// An image of an ImageList: its Images.ListImage<n> block, with its picture from the companion.
struct ListImage {
    int number = 0;   // its index, from 1
    std::string key;  // bytes; empty when it has none
    model::CompanionPicture picture;
};

// The image lists of a form, each read once: the tray shows their images, and a Toolbar finds
// its own by the name its ImageList property gives.
class ImageLists {
public:
    ImageLists(const model::DesignerHeader& header, PreviewProperties& properties);

    // The images of the object at `object` in the header's objects; empty for any other control.
    const std::vector<ListImage>& Of(std::size_t object) const;
    // The images of the image list a control's ImageList property names.
    const std::vector<ListImage>& NamedBy(const model::DesignerObject& control) const;

private:
    std::vector<std::pair<std::size_t, std::vector<ListImage>>> lists_;  // by object, in header order
    const model::DesignerHeader& header_;
};

// The images of one ImageList object, in order of their numbers; empty for any other control.
std::vector<ListImage> ListImagesOf(const model::DesignerObject& object, PreviewProperties& properties);

// The image a numbered block (a Toolbar's button) shows from `images`: by its ImageIndex or
// Image number, else by its ImageKey or Image key; none when it names none of them.
const ListImage* ImageOfBlock(const std::vector<ListImage>& images, const NumberedBlock& block);

}  // namespace pellorin::site
