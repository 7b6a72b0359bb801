#include "model/CodePage.h"

#include <array>

namespace pellorin::model {

namespace {

struct Alias {
    std::string_view name;
    std::string_view canonical;
    ByteGrouping grouping;
};

constexpr std::array kAliases{
    Alias{"shift_jis", "cp932", ByteGrouping::ShiftJis},   Alias{"shift-jis", "cp932", ByteGrouping::ShiftJis},
    Alias{"sjis", "cp932", ByteGrouping::ShiftJis},        Alias{"ms_kanji", "cp932", ByteGrouping::ShiftJis},
    Alias{"windows-31j", "cp932", ByteGrouping::ShiftJis}, Alias{"cp932", "cp932", ByteGrouping::ShiftJis},
    Alias{"ms932", "cp932", ByteGrouping::ShiftJis},       Alias{"gbk", "cp936", ByteGrouping::DoubleByte},
    Alias{"gb2312", "cp936", ByteGrouping::DoubleByte},    Alias{"euc-cn", "cp936", ByteGrouping::DoubleByte},
    Alias{"cp936", "cp936", ByteGrouping::DoubleByte},     Alias{"windows-936", "cp936", ByteGrouping::DoubleByte},
    Alias{"gb18030", "gb18030", ByteGrouping::Gb18030},    Alias{"big5", "cp950", ByteGrouping::DoubleByte},
    Alias{"cp950", "cp950", ByteGrouping::DoubleByte},     Alias{"big5-hkscs", "big5-hkscs", ByteGrouping::DoubleByte},
    Alias{"euc-kr", "cp949", ByteGrouping::DoubleByte},    Alias{"uhc", "cp949", ByteGrouping::DoubleByte},
    Alias{"cp949", "cp949", ByteGrouping::DoubleByte},     Alias{"ks_c_5601-1987", "cp949", ByteGrouping::DoubleByte},
    Alias{"iso-8859-1", "windows-1252", ByteGrouping::Single}, Alias{"latin1", "windows-1252", ByteGrouping::Single},
    Alias{"ascii", "windows-1252", ByteGrouping::Single},  Alias{"us-ascii", "windows-1252", ByteGrouping::Single},
    Alias{"utf8", "utf-8", ByteGrouping::Single},
};

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

}  // namespace

CodePage CodePageNamed(std::string_view name) {
    const std::string lower = Lower(name);
    for (const Alias& alias : kAliases) {
        if (alias.name == lower) return {std::string(alias.canonical), alias.grouping};
    }
    return {lower, ByteGrouping::Single};
}

std::size_t CharacterLength(ByteGrouping grouping, std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t n) { return static_cast<unsigned char>(text[n]); };
    const unsigned char lead = byte(at);
    if (lead < 0x81 || at + 1 >= text.size()) return 1;
    if (grouping == ByteGrouping::Gb18030 && lead <= 0xFE && IsDigit(byte(at + 1))) {
        return at + 3 < text.size() && byte(at + 2) >= 0x81 && IsDigit(byte(at + 3)) ? 4 : 1;
    }
    // No trail byte is below 0x40: quotes, spaces, digits and line ends are always themselves.
    if (byte(at + 1) < 0x40) return 1;
    switch (grouping) {
    case ByteGrouping::Single: return 1;
    case ByteGrouping::ShiftJis: return (lead <= 0x9F || (lead >= 0xE0 && lead <= 0xFC)) ? 2 : 1;
    case ByteGrouping::DoubleByte:
    case ByteGrouping::Gb18030: return lead <= 0xFE ? 2 : 1;
    }
    return 1;
}

std::string WebCharsetOf(std::string_view codePage) {
    static const std::pair<std::string_view, std::string_view> kWebNames[] = {
        {"cp932", "shift_jis"}, {"cp936", "gbk"}, {"cp949", "euc-kr"}, {"cp950", "big5"}};
    for (const auto& [iconvName, webName] : kWebNames) {
        if (codePage == iconvName) return std::string(webName);
    }
    return std::string(codePage);
}

}  // namespace pellorin::model
