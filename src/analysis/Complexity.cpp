/*
 * Passes over a file's compiled statements once and gives each to the counter of the procedure
 * block whose lines hold it. A counter checks every token where a statement can start, adds up
 * decision points, and tracks the current and the deepest block depth. Depth carries over from one
 * statement to the next, so a block's statements must arrive in source order.
 */
#include "analysis/Complexity.h"

#include <algorithm>

#include "model/CodeWalk.h"
#include "model/Statement.h"

namespace pellorin::analysis {

namespace {

using model::Statement;

bool Word(const Statement& s, std::size_t n, model::Keyword word) { return s.IsKeyword(n, word); }

// Where a statement starts: its first token, or what follows Then or Else in a single-line If.
bool StartsStatement(const Statement& s, std::size_t n) {
    return n == 0 || Word(s, n - 1, "then") || Word(s, n - 1, "else");
}

// Gives s.size() when the word is missing, so the result still serves as the end of a condition.
std::size_t Find(const Statement& s, std::size_t from, model::Keyword word) {
    while (from < s.size() && !Word(s, from, word)) ++from;
    return from;
}

std::uint32_t AndsAndOrs(const Statement& s, std::size_t begin, std::size_t end) {
    std::uint32_t count = 0;
    for (std::size_t n = begin; n < end; ++n) count += Word(s, n, "and") || Word(s, n, "or");
    return count;
}

class BlockCounter {
public:
    void Read(const Statement& s) {
        for (std::size_t n = 0; n < s.size(); ++n) {
            if (StartsStatement(s, n)) ReadAt(s, n);
        }
    }

    ComplexityFigures Figures() const { return {1 + decisions_, deepest_}; }

private:
    void ReadAt(const Statement& s, std::size_t n) {
        if (Word(s, n, "if") || Word(s, n, "elseif")) {
            const std::size_t then = Find(s, n + 1, "then");
            // The condition ends at Then: "If a And b Or c Then" adds 1 + 2 = 3.
            decisions_ += 1 + AndsAndOrs(s, n + 1, then);
            // An ElseIf belongs to the If that is already open, so it adds decisions but no depth.
            if (Word(s, n, "elseif")) return;
            // Nothing after Then means a block If, which a later End If closes. A single-line If
            // has no End If, so it must leave depth_ alone and raises only deepest_.
            if (then + 1 >= s.size()) {
                Open();
            } else {
                deepest_ = std::max(deepest_, depth_ + 1);  // a single-line If
            }
        } else if (Word(s, n, "case")) {
            if (!Word(s, n + 1, "else")) ++decisions_;
        } else if (Word(s, n, "for")) {
            ++decisions_;
            Open();
        } else if (Word(s, n, "while")) {
            decisions_ += 1 + AndsAndOrs(s, n + 1, s.size());
            Open();
        } else if (Word(s, n, "do") || Word(s, n, "loop")) {
            // The While of "Do While" follows Do and so starts no statement: the loop is counted
            // here and not again as a While. "Loop Until a Or b" adds 2, a bare Do or Loop
            // nothing.
            if (Word(s, n + 1, "while") || Word(s, n + 1, "until")) decisions_ += 1 + AndsAndOrs(s, n + 2, s.size());
            if (Word(s, n, "do")) {
                Open();
            } else {
                Close(1);
            }
        } else if (Word(s, n, "select")) {
            Open();
        } else if (Word(s, n, "next")) {
            std::uint32_t loops = 1;  // Next i, j closes two loops
            for (std::size_t at = n + 1; at < s.size(); ++at) loops += s.IsOperator(at, ",");
            Close(loops);
        } else if (Word(s, n, "wend") || (Word(s, n, "end") && (Word(s, n + 1, "if") || Word(s, n + 1, "select")))) {
            Close(1);
        }
    }

    void Open() { deepest_ = std::max(deepest_, ++depth_); }
    // Branches of #If may close more than they open.
    void Close(std::uint32_t blocks) { depth_ = depth_ > blocks ? depth_ - blocks : 0; }

    std::uint32_t decisions_ = 0;
    std::uint32_t depth_ = 0;
    std::uint32_t deepest_ = 0;
};

}  // namespace

std::vector<ComplexityFigures> ComplexityOf(const model::SourceFile& file) {
    const std::vector<model::ProcedureBlock>& blocks = file.procedures;
    std::vector<BlockCounter> counters(blocks.size());
    std::size_t block = 0;
    model::ForEachCompiledStatement(file.source, file.header.lineCount, file.compiled, [&](const Statement& s) {
        const std::uint32_t line = s.FirstLine();
        while (block < blocks.size() && blocks[block].lastLine < line) ++block;
        if (block < blocks.size() && blocks[block].firstLine <= line) counters[block].Read(s);
    });
    std::vector<ComplexityFigures> figures;
    figures.reserve(counters.size());
    for (const BlockCounter& counter : counters) figures.push_back(counter.Figures());
    return figures;
}

}  // namespace pellorin::analysis
