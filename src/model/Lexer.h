#pragma once

#include <string_view>
#include <vector>

#include "model/CodePage.h"
#include "model/Token.h"

namespace pellorin::model {

// What one physical line hands on to the next.
struct LexerState {
    bool continued = false;         // the line before ended in " _": this line goes on with its statement
    bool commentContinues = false;  // ... and it was a comment, which goes on too
};

// Appends the tokens of one physical line to `tokens` and says what kind of line it is.
// Spaces and tabs between tokens are not tokens. Bytes are grouped into characters by
// `grouping`, so that the trail byte of a double-byte character is never read as ASCII.
LineKind LexLine(std::string_view line, ByteGrouping grouping, LexerState& state, std::vector<Token>& tokens);

}  // namespace pellorin::model
