#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pellorin::model {

// Guesses the code page of a project from the lines that hold bytes of 0x80 and above, with
// uchardet. ASCII lines are left out: they say nothing about the code page and only dilute it.
class CodePageDetector {
public:
    CodePageDetector();
    ~CodePageDetector();
    CodePageDetector(const CodePageDetector&) = delete;
    CodePageDetector& operator=(const CodePageDetector&) = delete;

    // Feeds one line when it holds bytes of 0x80 and above.
    void AddLine(std::string_view line);
    bool HasSample() const { return sampled_ > 0; }

    // The code page iconv knows it by, or nothing when there was no sample, when the guess is
    // ASCII or UTF-8 (the lines fed are not UTF-8), or when iconv does not know the guess.
    std::optional<std::string> Guess();

private:
    void* detector_;
    std::size_t sampled_ = 0;
};

}  // namespace pellorin::model
