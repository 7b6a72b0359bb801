#pragma once

#include "model/SourceText.h"

namespace pellorin::model {

// How the bytes of a text file stand to UTF-8, for choosing what to decode it from: found in one
// pass while the file is read, and asked for twice, by the code page's guess and by the file's
// decoding.
struct Utf8Check {
    bool highBytes = false;  // a byte of 0x80 and above
    bool joined = true;      // its lines one after the other are well-formed UTF-8
    bool lines = true;       // each of its lines is well-formed UTF-8 by itself
    // Whether the file is decoded as UTF-8 rather than from the project's code page: an ASCII
    // file says nothing about its code page.
    bool IsUtf8Text() const { return highBytes && lines; }
};

Utf8Check CheckUtf8(const SourceText& text);

}  // namespace pellorin::model
