#pragma once

#include <cstdint>
#include <string>

#include "platform/Display.h"
#include "platform/FileSystem.h"
#include "run/ConversionContext.h"

namespace pellorin {

// The project's entry of the file being converted, as the project lists it.
const std::string& SourceEntry(const ConversionContext& ctx);
// "Processing file #  3 (MAIN.FRM)   Phase 2..." for a form, "Processing mod # ..." for a module.
std::string StatusText(const ConversionContext& ctx);
// A length in 128-byte units, rounded to the nearest whole number, an exact half to the even one.
std::int64_t SizeMeasure(std::int64_t length);
// 0 to 100: how far through its input a pass is; 100 throughout for an input of 64 bytes or less.
int ProgressValue(std::int64_t position, std::int64_t measure);

// The display of one pass over an input: progress 1 and the status text at the start, the
// progress after every line.
class PassDisplay {
public:
    PassDisplay(const ConversionContext& ctx, Display& display, const TextReader& input);
    void AfterLine();
    void Finish();  // progress back to 0

private:
    void Show(int value);

    Display& display_;
    const TextReader& input_;
    std::int64_t measure_;
    int shown_ = -1;
};

// Reads `input` from its first line to its last, handing `each` every line with its number
// from 1, and shows the progress after every line. A line is valid until `each` returns.
template <class Each>
void ForEachLine(TextReader& input, PassDisplay& progress, Each&& each) {
    for (int number = 1; !input.AtEnd(); ++number) {
        each(number, input.NextLine());
        progress.AfterLine();
    }
}

}  // namespace pellorin
