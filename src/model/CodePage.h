#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pellorin::model {

// How the bytes of a code page group into characters, as far as telling ASCII apart matters:
// in the double-byte code pages a lead byte of 0x81 and above swallows the byte after it, which
// may look like an ASCII letter, a bracket or a backslash.
enum class ByteGrouping : unsigned char {
    Single,      // Windows-125x, ISO-8859-x, UTF-8 (every byte of a sequence is 0x80 or above), EUC-JP
    ShiftJis,    // leads 0x81-0x9F and 0xE0-0xFC
    DoubleByte,  // GBK, Big5, UHC: leads 0x81-0xFE
    Gb18030,     // as DoubleByte, plus four-byte sequences lead, digit, lead, digit
};

struct CodePage {
    std::string name;  // a name iconv knows, lower case
    ByteGrouping grouping = ByteGrouping::Single;
};

// The code page a name stands for. Names of the Japanese, Chinese and Korean standards become
// the Windows code pages that Visual Basic wrote (Shift-JIS is CP932, whose 0x5C is a
// backslash, not a yen sign); ISO-8859-1 and ASCII become Windows-1252.
CodePage CodePageNamed(std::string_view name);

inline const char* kFallbackCodePage = "windows-1252";

// Bytes of the character starting at `text[at]`: 1 for ASCII and single-byte code pages, 2 for a
// lead byte followed by a trail, 4 for a GB18030 four-byte sequence. A lead byte at the end of the
// text, or before a byte below 0x40 (which no trail byte is), stands alone.
std::size_t CharacterLength(ByteGrouping grouping, std::string_view text, std::size_t at);

// The name browsers know a code page by, for a page that declares it: cp932 is shift_jis, cp936
// gbk, cp949 euc-kr, cp950 big5; other names are those browsers know already.
std::string WebCharsetOf(std::string_view codePage);

}  // namespace pellorin::model
