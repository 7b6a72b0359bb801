#include "driver/ListingNames.h"

#include <string>
#include <unordered_set>

#include "platform/VbString.h"
#include "run/LinkPieces.h"

namespace pellorin {

namespace {

std::unordered_set<std::string> PagesOfTheRun(const ConversionContext& ctx) {
    std::unordered_set<std::string> taken{"x1", "x2", "0"};
    for (int f = 1; f <= ctx.FormCount; ++f) taken.insert(vb::Digits(f));
    for (int m = 1; m <= ctx.ModuleCount; ++m) taken.insert(vb::Digits(m) + "_mod");
    return taken;
}

}  // namespace

void NameListingPages(ConversionContext& ctx, StepLog& log) {
    std::unordered_set<std::string> taken = PagesOfTheRun(ctx);
    for (int f = 1; f <= ctx.FormCount; ++f) {
        const std::string& entry = ctx.FormTable[f][1];
        std::string& name = ctx.FormListingBase[f];
        name.clear();
        if (entry.size() < 4 || ctx.FormUnreadable[f]) continue;
        const std::string base = ListingBase(entry);
        name = base;
        for (int k = 2; taken.count(vb::LCase(name)) > 0; ++k) name = base + "_" + vb::Digits(k);
        taken.insert(vb::LCase(name));
        if (name != base) {
            log.AddNote(entry + ": its listing page is " + ListingPage(name) + ", as " + ListingPage(base) +
                        " is another page of this run");
        }
    }
}

}  // namespace pellorin
