#include "model/Utf8Check.h"

#include "model/TextDecoding.h"
#include "platform/Utf8Text.h"

namespace pellorin::model {

namespace {


}  // namespace

Utf8Check CheckUtf8(const SourceText& text) {
    Utf8Check check;
    check.highBytes = HasHighBytes(text.Bytes());
    if (!check.highBytes) return check;
    check.joined = IsValidUtf8(text.Bytes());
    // Well-formed lines join into well-formed text; joined text breaks into well-formed lines
    // unless a sequence runs over a line's end, which leaves the next line starting in its middle.
    check.lines = check.joined;
    for (std::size_t n = 2; check.lines && n <= text.LineCount(); ++n) {
        const std::string_view line = text.Line(n);
        check.lines = line.empty() || !IsContinuationByte(line.front());
    }
    return check;
}

}  // namespace pellorin::model
