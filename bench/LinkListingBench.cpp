// The linking pass over a 100,000-line form, with no names to look for and with the most a
// file and a project can hold: the cost of a line must not grow with the number of names.
#include <benchmark/benchmark.h>

#include <string>

#include "linker/LinkListing.h"
#include "platform/Host.h"
#include "platform/MemoryFileSystem.h"
#include "platform/SilentDisplay.h"
#include "run/ConversionContext.h"

namespace pellorin {
namespace {

constexpr int kLines = 100000;

// Code of the usual mix: assignments, calls, comments, definitions, blank lines.
std::string SourceText() {
    static const char* const kLines10[] = {
        "Private Sub cmdSave_Click()",
        "    Dim total As Long, i As Integer ' running sum",
        "    For i = 1 To lstItems.ListCount - 1",
        "        total = total + Val(lstItems.List(i)) * 2",
        "        If total > 1000 And i < 10 Then MsgBox \"Large order & more\"",
        "    Next i",
        "",
        "    txtTotal.Text = Format$(total, \"#,##0.00\")",
        "    frmOrders.Show 1",
        "End Sub",
    };
    std::string text;
    for (int i = 0; i < kLines; ++i) {
        text += kLines10[i % 10];
        text += "\r\n";
    }
    return text;
}

void LinkFile(benchmark::State& state, bool withNames) {
    MemoryFileSystem fs;
    fs.AddFile("C:\\VB\\BIG.FRM", SourceText());
    fs.AddDirectory("C:\\OUT");
    SilentDisplay display;
    FixedClock clock(0);
    Host host{fs, display, clock, clock, WindowsNaming()};
    auto ctx = std::make_unique<ConversionContext>();
    ctx->Initialise();
    ctx->FileKind = "FRM";
    ctx->FileIndex = 1;
    ctx->FormCount = 1;
    ctx->FormTable[1] = {"", "BIG.FRM", "frmBig"};
    ctx->SourcePath = "C:\\VB\\BIG.FRM";
    ctx->TempPath = "C:\\OUT\\BIG.TMP";
    ctx->LinkPrefix = "///c:\\out\\";
    LocalProcedures local;
    if (withNames) {
        for (int i = 0; i < LocalProcedures::kCapacity; ++i) {
            local.subs.push_back("RefreshPart" + std::to_string(i));
            local.functions.push_back("CalcPart" + std::to_string(i));
        }
        for (int g = 1; g <= ConversionContext::kMaxGlobalFunctions; ++g) {
            ctx->GlobalFunctionTable[g] = {"FormatAmount" + std::to_string(g), "1"};
        }
        ctx->GlobalFunctionCount = ConversionContext::kMaxGlobalFunctions;
    }
    const ProjectNames names(*ctx);
    for (auto _ : state) {
        FileRecords records;
        LinkListing(*ctx, host, local, names, records);
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}

void BM_LinkListingWithoutNames(benchmark::State& state) { LinkFile(state, false); }
void BM_LinkListingWithAllNames(benchmark::State& state) { LinkFile(state, true); }

BENCHMARK(BM_LinkListingWithoutNames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LinkListingWithAllNames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pellorin
