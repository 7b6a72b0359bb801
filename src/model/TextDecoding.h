#pragma once

#include <string>
#include <string_view>

namespace pellorin::model {

// Whether `bytes` are well-formed UTF-8 (overlong forms and surrogates are not).
bool IsValidUtf8(std::string_view bytes);

bool HasHighBytes(std::string_view bytes);

// Whether iconv can decode from the code page of this name.
bool CanDecodeFrom(const std::string& codePage);

// `bytes` of `codePage` as UTF-8. A byte that cannot be decoded becomes U+FFFD and decoding goes
// on after it; an unknown code page decodes every byte of 0x80 and above to U+FFFD. ASCII text
// comes back as it is without a call to iconv. Safe to call from several threads at once.
std::string DecodeToUtf8(std::string_view bytes, const std::string& codePage);

}  // namespace pellorin::model
