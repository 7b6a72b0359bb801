#include "model/CodePageDetection.h"

#include <uchardet.h>

#include "model/CodePage.h"
#include "model/TextDecoding.h"

namespace pellorin::model {

namespace {

// Enough text for a confident guess; a larger sample only costs time.
constexpr std::size_t kSampleLimit = 4 * 1024 * 1024;

uchardet_t Handle(void* detector) { return static_cast<uchardet_t>(detector); }

}  // namespace

CodePageDetector::CodePageDetector() : detector_(uchardet_new()) {}

CodePageDetector::~CodePageDetector() { uchardet_delete(Handle(detector_)); }

void CodePageDetector::AddLine(std::string_view line) {
    if (sampled_ >= kSampleLimit || !HasHighBytes(line)) return;
    uchardet_handle_data(Handle(detector_), line.data(), line.size());
    uchardet_handle_data(Handle(detector_), "\r\n", 2);
    sampled_ += line.size() + 2;
}

std::optional<std::string> CodePageDetector::Guess() {
    if (sampled_ == 0) return std::nullopt;
    uchardet_data_end(Handle(detector_));
    const char* found = uchardet_get_charset(Handle(detector_));
    if (found == nullptr || *found == '\0') return std::nullopt;
    const CodePage codePage = CodePageNamed(found);
    if (codePage.name == "utf-8" || !CanDecodeFrom(codePage.name)) return std::nullopt;
    return codePage.name;
}

}  // namespace pellorin::model
