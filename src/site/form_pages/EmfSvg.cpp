// Enhanced metafiles as SVG through libemf2svg: Debian keeps it, it reads an EMF (and the EMF+
// records GDI+ adds) from memory, checks each record against the file through libUEMF, and
// writes SVG without fonts or a display.
#include "site/form_pages/MetafileSvg.h"

#include <emf2svg.h>

#include <cstdlib>
#include <mutex>

namespace pellorin::site {

namespace {

std::mutex& LibraryLock() {
    static std::mutex lock;  // the converter is not said to be safe from several threads
    return lock;
}

}  // namespace

std::optional<std::string> EmfAsSvg(std::string_view data, int width, int height, std::string& problem) {
    const std::lock_guard<std::mutex> guard(LibraryLock());
    std::string bytes(data);  // the converter takes its input as writable
    char noNamespace[] = "";
    generatorOptions options{};
    options.nameSpace = noNamespace;
    options.verbose = false;
    options.emfplus = true;
    options.svgDelimiter = true;
    options.imgWidth = width;
    options.imgHeight = height;
    char* written = nullptr;
    std::size_t length = 0;
    const int converted = emf2svg(bytes.data(), bytes.size(), &written, &length, &options);
    std::optional<std::string> document;
    if (converted != 0 && written != nullptr) document.emplace(written, length);
    std::free(written);
    if (!document) problem = "the EMF picture is corrupt";
    return document;
}

}  // namespace pellorin::site
