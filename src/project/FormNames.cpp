#include <string>

#include "platform/VbString.h"
#include "project/ReadProject.h"
#include "project/SourceFormat.h"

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

// The name runs from one character after "Form" to the line's second-last character, since
// object lines end in a space after the name.
std::string FormNameOf(TextReader& form) {
    std::string line;
    form.ReadLine(line);
    SkipObjectLines(form, line);
    const int p = vb::InStr(line, "Form");
    const int length = static_cast<int>(line.size());
    return std::string(vb::Trim(vb::Mid(line, p + 5, length - p - 5)));
}

}  // namespace

// Each form's name is a step of its own: a form that cannot be read loses its name (nothing
// links to it by name) and is not converted, while the other forms and the modules' index,
// which every page's links depend on, are still read.
void ReadFormNames(ConversionContext& ctx, Host& host, StepLog& log) {
    std::string first;
    for (int f = 1; f <= ctx.FormCount; ++f) {
        const std::string& entry = ctx.FormTable[f][1];
        ctx.FormTable[f][2].clear();
        const auto where = [&] { return entry + " (reading its name)"; };
        std::unique_ptr<TextReader> form;
        if (!log.Run([&] { form = OpenSourceFile(host.fs, ctx.ProjectDir + entry, first); }, where)) {
            ctx.FormUnreadable[f] = true;
            continue;
        }
        log.Run([&] { ctx.FormTable[f][2] = FormNameOf(*form); }, where);
    }
}

}  // namespace pellorin
