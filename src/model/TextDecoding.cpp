#include "model/TextDecoding.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>

#include "platform/Utf8Text.h"

namespace pellorin::model {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

iconv_t Open(const std::string& codePage) { return iconv_open("UTF-8", codePage.c_str()); }
bool IsOpen(iconv_t converter) { return converter != reinterpret_cast<iconv_t>(-1); }

// One converter per code page and thread: iconv's state is not shared between threads, and
// opening a converter costs far more than a short conversion.
class Converters {
public:
    ~Converters() {
        for (auto& [name, converter] : open_) {
            if (IsOpen(converter)) iconv_close(converter);
        }
    }
    iconv_t For(const std::string& codePage) {
        auto found = open_.find(codePage);
        if (found == open_.end()) found = open_.emplace(codePage, Open(codePage)).first;
        return found->second;
    }

private:
    std::map<std::string, iconv_t> open_;
};

iconv_t ConverterFor(const std::string& codePage) {
    thread_local Converters converters;
    return converters.For(codePage);
}

std::string ReplaceHighBytes(std::string_view bytes) {
    std::string out;
    for (char c : bytes) {
        if (static_cast<unsigned char>(c) < 0x80) {
            out += c;
        } else {
            out += kReplacement;
        }
    }
    return out;
}

// Length of the UTF-8 sequence starting with `lead`, 0 when `lead` cannot start one.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}


// The bits of 0x80 of eight bytes.
std::uint64_t HighBitsOfWord(const char* bytes) {
    std::uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word & 0x8080808080808080ull;
}

}  // namespace

bool HasHighBytes(std::string_view bytes) {
    std::size_t at = 0;
    for (; at + sizeof(std::uint64_t) <= bytes.size(); at += sizeof(std::uint64_t)) {
        if (HighBitsOfWord(bytes.data() + at) != 0) return true;
    }
    for (; at < bytes.size(); ++at) {
        if (static_cast<unsigned char>(bytes[at]) >= 0x80) return true;
    }
    return false;
}

bool IsValidUtf8(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        // ASCII, most of any source file, a word at a time.
        if (at + sizeof(std::uint64_t) <= bytes.size() && HighBitsOfWord(bytes.data() + at) == 0) {
            at += sizeof(std::uint64_t);
            continue;
        }
        const auto lead = static_cast<unsigned char>(bytes[at]);
        const std::size_t length = SequenceLength(lead);
        if (length == 0 || at + length > bytes.size()) return false;
        for (std::size_t n = 1; n < length; ++n) {
            if (!IsContinuationByte(bytes[at + n])) return false;
        }
        const auto second = static_cast<unsigned char>(length > 1 ? bytes[at + 1] : 0);
        if (lead == 0xE0 && second < 0xA0) return false;  // overlong
        if (lead == 0xED && second > 0x9F) return false;  // surrogate
        if (lead == 0xF0 && second < 0x90) return false;  // overlong
        if (lead == 0xF4 && second > 0x8F) return false;  // beyond U+10FFFF
        at += length;
    }
    return true;
}

bool CanDecodeFrom(const std::string& codePage) { return !codePage.empty() && IsOpen(ConverterFor(codePage)); }

std::string DecodeToUtf8(std::string_view bytes, const std::string& codePage) {
    if (!HasHighBytes(bytes)) return std::string(bytes);
    const iconv_t converter = ConverterFor(codePage);
    if (!IsOpen(converter)) return ReplaceHighBytes(bytes);
    iconv(converter, nullptr, nullptr, nullptr, nullptr);

    std::string out;
    std::string buffer(bytes.size() * 4 + 16, '\0');
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    while (inLeft > 0) {
        char* to = buffer.data();
        std::size_t toLeft = buffer.size();
        const std::size_t result = iconv(converter, &in, &inLeft, &to, &toLeft);
        out.append(buffer.data(), buffer.size() - toLeft);
        if (result != static_cast<std::size_t>(-1)) break;
        if (errno == E2BIG) continue;
        // An invalid or truncated sequence: one byte is replaced and decoding starts afresh after it.
        out += kReplacement;
        ++in;
        --inLeft;
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
    }
    return out;
}

}  // namespace pellorin::model
