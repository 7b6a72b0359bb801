#include <string>

#include "platform/VbString.h"
#include "project/ReadProject.h"

namespace pellorin {

namespace {

// Forms saved by later versions list their controls' libraries ("Object = ...") between the
// version line and the form's "Begin " line; the name is then read from that "Begin " line.
void SkipObjectLines(TextReader& form, std::string& line) {
    if (vb::Left(line, 9) != "Object = ") return;
    do {
        form.ReadLine(line);
    } while (vb::Left(line, 6) != "Begin ");
}

}  // namespace

void ReadFormNames(ConversionContext& ctx, Host& host) {
    std::string line;
    for (int f = 1; f <= ctx.FormCount; ++f) {
        auto form = host.fs.OpenRead(ctx.ProjectDir + ctx.FormTable[f][1]);
        form->ReadLine(line);
        form->ReadLine(line);
        SkipObjectLines(*form, line);
        // The name runs from one character after "Form" to the line's second-last character,
        // since object lines end in a space after the name.
        const int p = vb::InStr(line, "Form");
        const int length = static_cast<int>(line.size());
        ctx.FormTable[f][2] = vb::Trim(vb::Mid(line, p + 5, length - p - 5));
    }
}

}  // namespace pellorin
