#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/Companion.h"
#include "site/form_pages/FormPreview.h"
#include "site/form_pages/PicturePng.h"

namespace pellorin::site {

// Where a picture sits in the box it is drawn in.
enum class PicturePlace {
    TopLeft,   // a picture box's, an image's
    Centred,   // a button's
};

// Draws the pictures of one preview as inline PNG images, within a budget of bytes for the page,
// and notes each picture it could not draw.
class PreviewPictures {
public:
    // Appends an <image> for `picture` inside `box` (in the coordinates of `out`'s element), or a
    // placeholder with its reason where it cannot be drawn. Nothing for a property without a picture.
    void Draw(std::string& out, const model::CompanionPicture& picture, const Box& box, PictureFit fit,
              PicturePlace place, std::string_view owner);

    std::vector<std::string> TakeNotes() { return std::move(notes_); }

private:
    std::size_t spent_ = 0;  // bytes of PNG written into the page
    std::vector<std::string> notes_;
};

}  // namespace pellorin::site
