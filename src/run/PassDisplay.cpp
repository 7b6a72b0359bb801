#include "run/PassDisplay.h"

#include "platform/VbString.h"

namespace pellorin {

const std::string& SourceEntry(const ConversionContext& ctx) {
    return ctx.FileKind == "FRM" ? ctx.FormTable[ctx.FileIndex][1] : ctx.ModuleTable[ctx.FileIndex];
}

std::string StatusText(const ConversionContext& ctx) {
    return (ctx.FileKind == "FRM" ? "Processing file # " : "Processing mod # ") + vb::Str(ctx.FileIndex) + " (" +
           SourceEntry(ctx) + ")   " + ctx.PhaseText;
}

std::int64_t SizeMeasure(std::int64_t length) {
    const std::int64_t whole = length / 128;
    const std::int64_t rest = length % 128;
    if (rest > 64 || (rest == 64 && whole % 2 == 1)) return whole + 1;
    return whole;
}

int ProgressValue(std::int64_t position, std::int64_t measure) {
    if (measure == 0) return 100;
    const std::int64_t value = position * 100 / (128 * measure);
    return value > 100 ? 100 : static_cast<int>(value);
}

PassDisplay::PassDisplay(const ConversionContext& ctx, Display& display, const TextReader& input)
    : display_(display), input_(input), measure_(SizeMeasure(input.Length())) {
    Show(1);
    display_.SetText(Control::txtMessage, StatusText(ctx));
    display_.ProcessEvents();
}

// The bar is told only of changes: a line that moves it by less than a step repaints nothing.
void PassDisplay::Show(int value) {
    if (value == shown_) return;
    shown_ = value;
    display_.SetProgress(value);
}

void PassDisplay::AfterLine() { Show(ProgressValue(input_.Position(), measure_)); }

void PassDisplay::Finish() { Show(0); }

}  // namespace pellorin
