// Windows metafiles as SVG through libwmf: Debian keeps it, it reads a metafile from memory and
// its SVG device draws one without fonts or a display.
#include "site/form_pages/MetafileSvg.h"

#include <libwmf/api.h>
#include <libwmf/svg.h>

#include <cstdint>
#include <memory>
#include <mutex>

namespace pellorin::site {

namespace {

struct Destroy {
    void operator()(wmfAPI* api) const { wmf_api_destroy(api); }
};

// The library keeps state of its own beside each reader's; one metafile is drawn at a time.
std::mutex& LibraryLock() {
    static std::mutex lock;
    return lock;
}

// The device leaves out the SVG namespace, without which a browser shows nothing of the document.
std::string WithNamespaces(std::string document) {
    const std::size_t root = document.find("<svg ");
    if (root == std::string::npos || document.find("xmlns=\"http://www.w3.org/2000/svg\"") != std::string::npos) {
        return document;
    }
    std::string names = " xmlns=\"http://www.w3.org/2000/svg\"";
    if (document.find("xmlns:xlink=") == std::string::npos) names += " xmlns:xlink=\"http://www.w3.org/1999/xlink\"";
    document.insert(root + 4, names);
    return document;
}

// The picture is the frame its placeable header gives, in the points the reader measures in,
// and what is drawn beyond it is cut off, as the designer does; without that header it is all
// that is drawn.
std::optional<wmfD_Rect> FrameOf(std::string_view data) {
    constexpr std::size_t kPlaceableHeader = 22;
    if (data.size() < kPlaceableHeader || data.substr(0, 4) != "\xD7\xCD\xC6\x9A") return std::nullopt;
    const auto word = [&](std::size_t at) { return static_cast<std::int16_t>(model::LittleEndian(data, at, 2)); };
    const float perInch = static_cast<float>(model::LittleEndian(data, 14, 2));
    if (perInch == 0) return std::nullopt;
    const float points = 72 / perInch;
    wmfD_Rect frame{};
    frame.TL.x = word(6) * points;
    frame.TL.y = word(8) * points;
    frame.BR.x = word(10) * points;
    frame.BR.y = word(12) * points;
    return frame;
}

}  // namespace

std::optional<std::string> WmfAsSvg(std::string_view data, int width, int height, std::string& problem) {
    const std::lock_guard<std::mutex> guard(LibraryLock());
    problem = "the WMF picture is corrupt";
    wmfAPI_Options options{};
    options.function = wmf_svg_function;
    const unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    wmfAPI* created = nullptr;
    const wmf_error_t started = wmf_api_create(&created, flags, &options);
    const std::unique_ptr<wmfAPI, Destroy> api(created);
    if (started != wmf_E_None || !api) {
        problem = "the WMF reader could not start";
        return std::nullopt;
    }
    std::string bytes(data);  // the reader takes its input as writable
    if (wmf_mem_open(api.get(), reinterpret_cast<unsigned char*>(bytes.data()), static_cast<long>(bytes.size())) != wmf_E_None) {
        return std::nullopt;
    }
    wmfD_Rect bounds{};
    if (wmf_scan(api.get(), 0, &bounds) != wmf_E_None) return std::nullopt;
    wmf_svg_t* device = WMF_SVG_GetData(api.get());
    device->bbox = FrameOf(data).value_or(bounds);
    device->width = static_cast<unsigned int>(width);
    device->height = static_cast<unsigned int>(height);
    device->flags |= WMF_SVG_INLINE_IMAGES;
    device->out = wmf_stream_create(api.get(), nullptr);
    if (device->out == nullptr) return std::nullopt;
    const wmf_error_t played = wmf_play(api.get(), 0, &bounds);
    char* written = nullptr;
    unsigned long length = 0;
    wmf_stream_destroy(api.get(), device->out, &written, &length);
    if (played != wmf_E_None || written == nullptr) return std::nullopt;
    // The stream's memory is the reader's, and goes with it.
    std::string document(written, length);
    problem.clear();
    return WithNamespaces(std::move(document));
}

}  // namespace pellorin::site
