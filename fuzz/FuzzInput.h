#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pellorin::fuzz {

// The parts of a fuzz input: its first bytes steer the run, the rest is split into texts at
// every line that reads "#--", so that seeds can be written from real project files.
struct FuzzInput {
    std::uint8_t flags = 0;
    std::uint8_t faultKind = 0;
    std::uint8_t faultNth = 0;
    std::vector<std::string> parts;
};

FuzzInput SplitFuzzInput(const std::uint8_t* data, std::size_t size);

// Aborts, so that the fuzzer records the input, when `holds` is false.
void Require(bool holds, const char* what, const std::string& detail = "");

}  // namespace pellorin::fuzz
