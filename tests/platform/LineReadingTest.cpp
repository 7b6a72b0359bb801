#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/MemoryFileSystem.h"
#include "platform/PosixFileSystem.h"
#include "platform/RunTimeError.h"
#include "support/TempDirectory.h"

namespace pellorin {
namespace {

struct Endings {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
};

class LineReading : public ::testing::TestWithParam<Endings> {};

std::vector<std::string> ReadAll(TextReader& reader) {
    std::vector<std::string> lines;
    std::string line;
    while (!reader.AtEnd()) {
        reader.ReadLine(line);
        lines.push_back(line);
    }
    return lines;
}

TEST_P(LineReading, SplitsLinesTheSameOnEveryFileSystem) {
    const Endings& endings = GetParam();
    MemoryFileSystem memory;
    memory.AddFile("/p/f.txt", endings.bytes);
    auto fromMemory = memory.OpenRead("/p/f.txt");
    EXPECT_EQ(ReadAll(*fromMemory), endings.lines);
    EXPECT_EQ(fromMemory->Position(), static_cast<std::int64_t>(endings.bytes.size()));

    testing::TempDirectory dir;
    testing::WriteBytes(dir.Path() + "/f.txt", endings.bytes);
    PosixFileSystem disk;
    auto fromDisk = disk.OpenRead(dir.Path() + "/f.txt");
    EXPECT_EQ(fromDisk->Length(), static_cast<std::int64_t>(endings.bytes.size()));
    EXPECT_EQ(ReadAll(*fromDisk), endings.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, LineReading,
    ::testing::Values(Endings{"CrLf", "a\r\nb\r\n", {"a", "b"}}, Endings{"Lf", "a\nb\n", {"a", "b"}},
                      Endings{"LoneCr", "a\rb\r", {"a", "b"}}, Endings{"NoFinalEnding", "a\r\nb", {"a", "b"}},
                      Endings{"BlankLines", "\r\n\n\r", {"", "", ""}}, Endings{"Mixed", "a\r\r\nb\n\rc", {"a", "", "b", "", "c"}},
                      Endings{"Empty", "", {}},
                      Endings{"HighBytesPassThrough", "caf\xE9 \x82\xA0\r\n", {"caf\xE9 \x82\xA0"}},
                      Endings{"LongLine", std::string(200000, 'x') + "\r\n", {std::string(200000, 'x')}}),
    [](const auto& info) { return info.param.name; });

TEST(LineReading, ReadingPastTheEndIsARunTimeError) {
    MemoryFileSystem fs;
    fs.AddFile("/p/one.txt", "only\r\n");
    auto reader = fs.OpenRead("/p/one.txt");
    std::string line;
    reader->ReadLine(line);
    try {
        reader->ReadLine(line);
        FAIL();
    } catch (const RunTimeError& error) {
        EXPECT_EQ(error.Code(), ErrorCode::InputPastEndOfFile);
    }
}

TEST(LineReading, CrLfSplitAcrossTheReadBufferIsOneEnding) {
    const std::string first(64 * 1024 - 1, 'a');
    testing::TempDirectory dir;
    testing::WriteBytes(dir.Path() + "/f.txt", first + "\r\nb");
    PosixFileSystem disk;
    auto reader = disk.OpenRead(dir.Path() + "/f.txt");
    EXPECT_EQ(ReadAll(*reader), (std::vector<std::string>{first, "b"}));
}

}  // namespace
}  // namespace pellorin
