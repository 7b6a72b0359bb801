#include "run/ConversionContext.h"

namespace pellorin {

void ConversionContext::Initialise() {
    ProgramVersion = "1.0";
    ClearReferences();
}

void ConversionContext::ClearReferences() {
    for (auto& slots : SubRefForms) slots.fill(0);
    for (auto& slots : FunctionRefForms) slots.fill(0);
    SubRefNext.fill(1);
    FunctionRefNext.fill(1);
    SubRefNext[0] = 0;
    FunctionRefNext[0] = 0;
    for (auto& names : CallNames) names.fill(std::string());
    for (auto& modules : CallModules) modules.fill(0);
}

}  // namespace pellorin
