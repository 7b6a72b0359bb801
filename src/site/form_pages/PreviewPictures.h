#pragma once

#include <cstddef>
#include <optional>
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

// Draws the pictures of one preview as inline images (PNG, or a metafile's SVG), within a budget
// of bytes for the page, and notes each picture it could not draw.
class PreviewPictures {
public:
    static constexpr std::size_t kMostBytes = 768 * 1024;

    explicit PreviewPictures(std::size_t mostBytes = kMostBytes) : mostBytes_(mostBytes) {}

    // Appends an <image> for `picture` inside `box` (in the coordinates of `out`'s element), or a
    // placeholder with its reason where it cannot be drawn. Nothing for a property without a picture.
    void Draw(std::string& out, const model::CompanionPicture& picture, const Box& box, PictureFit fit,
              PicturePlace place, std::string_view owner);

    // Appends an HTML <img> of `picture` at its own size, cut off at `width` x `height`, with `alt`
    // for its text; a placeholder with its reason where it cannot be drawn.
    void DrawHtml(std::string& out, const model::CompanionPicture& picture, int width, int height, std::string_view alt);

    std::vector<std::string> TakeNotes() { return std::move(notes_); }

private:
    struct Encoded {
        std::string mediaType;
        std::string bytes;
        int width = 0;
        int height = 0;
    };

    // The picture within the budget, or why not in `problem`, which is noted for `owner`.
    std::optional<Encoded> Encode(const model::CompanionPicture& picture, int width, int height, PictureFit fit,
                                  std::string_view owner, std::string& problem);

    std::size_t mostBytes_;
    std::size_t spent_ = 0;  // bytes of the pictures written into the page
    std::vector<std::string> notes_;
};

}  // namespace pellorin::site
