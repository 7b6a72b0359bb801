// Pictures of the companion as PNG, through gdk-pixbuf: it reads every raster format the designer
// stores (BMP, ICO and CUR, GIF, JPEG) from memory, writes PNG, and is kept up to date by Debian.
#include "site/form_pages/PicturePng.h"
#include "site/form_pages/PictureSizes.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace pellorin::site {

namespace {

// Lets a unique_ptr own one GObject reference, so the early returns below release loaders and
// images by themselves.
template <typename T>
struct Unref {
    void operator()(T* object) const { g_object_unref(object); }
};
using PixbufPtr = std::unique_ptr<GdkPixbuf, Unref<GdkPixbuf>>;
using LoaderPtr = std::unique_ptr<GdkPixbufLoader, Unref<GdkPixbufLoader>>;

using model::LittleEndian;

// A device-independent bitmap as a .bmp file: the file header it lacks, with where its pixels start.
std::string AsBitmapFile(std::string_view dib) {
    const std::uint32_t headerSize = LittleEndian(dib, 0, 4);
    // Counts the four-byte entries between header and pixels, which the pixel offset must step
    // over.
    std::uint32_t colours = 0;
    if (headerSize >= 40 && dib.size() >= 36) {
        const std::uint32_t bits = LittleEndian(dib, 14, 2);
        colours = LittleEndian(dib, 32, 4);
        // A count of zero means the full palette of the depth: 4 bits give 16 colours, 8 bits give
        // 256. Deeper bitmaps have none by default.
        if (colours == 0 && bits <= 8) colours = 1u << bits;
        // With compression 3, a 40-byte header is followed by three four-byte masks, counted here
        // as three more colours. Longer headers hold the masks within themselves.
        if (headerSize == 40 && LittleEndian(dib, 16, 4) == 3) colours += 3;  // the bit fields' masks
    } else if (headerSize == 12 && dib.size() >= 12) {
        // The 12-byte core header has no colour count, so the depth alone decides; its palette
        // entries take three bytes instead of four.
        const std::uint32_t bits = LittleEndian(dib, 10, 2);
        colours = bits <= 8 ? 1u << bits : 0;
    }
    // For a 40-byte header with 256 colours the pixels start at 14 + 40 + 256 * 4 = 1078.
    const std::uint64_t pixels = 14ull + headerSize + colours * (headerSize == 12 ? 3ull : 4ull);
    const std::uint64_t size = 14ull + dib.size();
    std::string file = "BM";
    // File size, a reserved zero and the pixel offset, four bytes each with the lowest first; with
    // "BM" they make up the 14 bytes. An offset of 1078 is written as 36 04 00 00 in hexadecimal.
    for (const std::uint64_t value : {size, std::uint64_t{0}, pixels}) {
        for (int n = 0; n < 4; ++n) file += static_cast<char>((value >> (8 * n)) & 0xFF);
    }
    file.append(dib);
    return file;
}

// Takes over the error and frees it once its message is copied, so the caller must not use it
// afterwards.
std::string ErrorMessage(GError* error, const char* fallback) {
    std::string text = error != nullptr && error->message != nullptr ? error->message : fallback;
    if (error != nullptr) g_error_free(error);
    return text;
}

// The loader of the format the header names, and no other: data that claims to be a bitmap is
// never handed to another format's reader.
const char* LoaderType(model::PictureFormat format) {
    switch (format) {
    case model::PictureFormat::Bmp:
    case model::PictureFormat::Dib: return "bmp";
    case model::PictureFormat::Ico:
    case model::PictureFormat::Cur: return "ico";
    case model::PictureFormat::Gif: return "gif";
    case model::PictureFormat::Jpeg: return "jpeg";
    // PictureAsPng has already turned away metafiles and missing or unknown pictures before this
    // is reached.
    default: return "png";
    }
}

PixbufPtr Decode(model::PictureFormat format, std::string_view data, std::string& problem) {
    const std::string corrupt = std::string("the ") + model::PictureFormatName(format) + " picture is corrupt";
    GError* error = nullptr;
    const LoaderPtr loader(gdk_pixbuf_loader_new_with_type(LoaderType(format), &error));
    if (!loader) {
        problem = ErrorMessage(error, "no reader of its format");
        return nullptr;
    }
    const bool written = gdk_pixbuf_loader_write(loader.get(), reinterpret_cast<const guchar*>(data.data()),
                                                 data.size(), &error);
    if (!written) g_clear_error(&error);
    // The loader is closed even after a failed write, because GdkPixbuf warns about a loader
    // released while open. Closing also ends the input, so data that stops too early may only be
    // reported here.
    const bool closed = gdk_pixbuf_loader_close(loader.get(), written ? &error : nullptr);
    if (!written || !closed) {
        g_clear_error(&error);
        problem = corrupt;
        return nullptr;
    }
    GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader.get());
    if (pixbuf == nullptr) {
        problem = "the picture holds no image";
        return nullptr;
    }
    // The loader owns the image it returns; the added reference keeps the image alive when the
    // loader is released on return.
    return PixbufPtr(GDK_PIXBUF(g_object_ref(pixbuf)));
}

// Takes over the image and returns it or a new one; null when the new one could not be allocated.
PixbufPtr Fitted(PixbufPtr pixbuf, int width, int height, PictureFit fit) {
    const int ownWidth = gdk_pixbuf_get_width(pixbuf.get());
    const int ownHeight = gdk_pixbuf_get_height(pixbuf.get());
    if (fit == PictureFit::Stretch) {
        if (ownWidth == width && ownHeight == height) return pixbuf;
        return PixbufPtr(gdk_pixbuf_scale_simple(pixbuf.get(), width, height, GDK_INTERP_BILINEAR));
    }
    // Clipping never enlarges: a 100 x 50 picture in a 64 x 64 box becomes 64 x 50, and one of 20
    // x 20 stays as it is.
    if (ownWidth <= width && ownHeight <= height) return pixbuf;
    // A copy, so that the PNG holds only what is seen, not the whole of a large picture.
    const PixbufPtr part(gdk_pixbuf_new_subpixbuf(pixbuf.get(), 0, 0, std::min(ownWidth, width), std::min(ownHeight, height)));
    // The part shares the pixels of the whole picture, so the copy is what lets the large one be
    // freed.
    return PixbufPtr(gdk_pixbuf_copy(part.get()));
}

}  // namespace

std::optional<Png> PictureAsPng(const model::CompanionPicture& picture, int width, int height, PictureFit fit,
                                std::string& problem) {
    using model::PictureFormat;
    switch (picture.format) {
    case PictureFormat::None: problem = "no picture"; return std::nullopt;
    case PictureFormat::Missing: problem = "its companion could not give it"; return std::nullopt;
    case PictureFormat::Wmf:
    case PictureFormat::Emf:
    case PictureFormat::Unknown:
        problem = std::string("a picture in ") + model::PictureFormatName(picture.format) + " format is not drawn";
        return std::nullopt;
    default: break;
    }
    if (width < 1 || height < 1) {
        problem = "its box has no room";
        return std::nullopt;
    }
    const std::string bitmapFile = picture.format == PictureFormat::Dib ? AsBitmapFile(picture.data) : std::string();
    // This is a view, so bitmapFile must live until decoding is done. A wrapped bitmap is never
    // empty, as it starts with "BM"; an empty string therefore means the stored bytes are used
    // directly.
    const std::string_view data = bitmapFile.empty() ? picture.data : std::string_view(bitmapFile);
    // Each loader sizes its image by the headers checked here, so no larger one reaches it.
    if (!ClaimsScreenSize(picture.format, data)) {
        problem = std::string("the ") + model::PictureFormatName(picture.format) +
                  " picture's header is cut short or claims a size no screen shows";
        return std::nullopt;
    }
    PixbufPtr pixbuf = Decode(picture.format, data, problem);
    if (!pixbuf) return std::nullopt;
    pixbuf = Fitted(std::move(pixbuf), width, height, fit);
    if (!pixbuf) {
        problem = "the picture could not be scaled";
        return std::nullopt;
    }
    gchar* buffer = nullptr;
    gsize size = 0;
    GError* error = nullptr;
    // The last null ends the list of option names and values that this variadic call reads.
    if (!gdk_pixbuf_save_to_buffer(pixbuf.get(), &buffer, &size, "png", &error, nullptr)) {
        problem = ErrorMessage(error, "the picture could not be written as PNG");
        return std::nullopt;
    }
    // The length is passed because PNG data contains zero bytes. The size comes from the fitted
    // image, which may be smaller than the box when clipped.
    Png png{std::string(buffer, size), gdk_pixbuf_get_width(pixbuf.get()), gdk_pixbuf_get_height(pixbuf.get())};
    g_free(buffer);
    return png;
}

// Base64 turns each three bytes into four characters, so 300 bytes of picture add 400 characters
// to the page. GLib allocates the encoded text, hence g_free after it is copied.
std::string DataUri(std::string_view mediaType, std::string_view bytes) {
    gchar* encoded = g_base64_encode(reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
    std::string uri = "data:" + std::string(mediaType) + ";base64," + encoded;
    g_free(encoded);
    return uri;
}

}  // namespace pellorin::site
