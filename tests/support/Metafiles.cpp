#include "support/Metafiles.h"

#include <cstdint>
#include <initializer_list>

namespace pellorin::test {

namespace {

void Put(std::string& out, std::uint32_t value, int bytes) {
    for (int n = 0; n < bytes; ++n) out += static_cast<char>(value >> (8 * n) & 0xFF);
}

// A record of 16-bit words: its size in words, its function, its parameters.
std::string WmfRecord(std::uint16_t function, std::initializer_list<int> words) {
    std::string record;
    Put(record, static_cast<std::uint32_t>(3 + words.size()), 4);
    Put(record, function, 2);
    for (const int word : words) Put(record, static_cast<std::uint32_t>(word), 2);
    return record;
}

std::string WmfRecords(int width, int height) {
    const int yellow[] = {0xFF, 0xC0, 0x00};
    return WmfRecord(0x020B, {0, 0}) + WmfRecord(0x020C, {height, width}) +                // window origin, extent
           WmfRecord(0x02FC, {0, yellow[0] | yellow[1] << 8, yellow[2], 0}) +           // solid brush
           WmfRecord(0x012D, {0}) +                                                      // selected
           WmfRecord(0x041B, {height - height / 20, width - width / 20, height / 20, width / 20}) +  // rectangle
           WmfRecord(0x0418, {height / 2, width / 2, 0, 0}) +                           // ellipse
           WmfRecord(0x0000, {});                                                       // end
}

std::string WmfHeader(std::size_t recordBytes) {
    std::string header;
    Put(header, 1, 2);  // in memory
    Put(header, 9, 2);  // its size in words
    Put(header, 0x0300, 2);
    Put(header, static_cast<std::uint32_t>((18 + recordBytes) / 2), 4);
    Put(header, 1, 2);  // objects
    Put(header, 7, 4);  // the largest record's words
    Put(header, 0, 2);
    return header;
}

std::string EmfRecord(std::uint32_t type, std::initializer_list<std::int32_t> fields) {
    std::string record;
    Put(record, type, 4);
    Put(record, static_cast<std::uint32_t>(8 + 4 * fields.size()), 4);
    for (const std::int32_t field : fields) Put(record, static_cast<std::uint32_t>(field), 4);
    return record;
}

}  // namespace

std::string BareWmf(int width, int height) {
    const std::string records = WmfRecords(width, height);
    return WmfHeader(records.size()) + records;
}

std::string PlaceableWmf(int width, int height, int unitsPerInch) {
    std::string header;
    Put(header, 0x9AC6CDD7, 4);
    Put(header, 0, 2);
    for (const int corner : {0, 0, width, height}) Put(header, static_cast<std::uint32_t>(corner), 2);
    Put(header, static_cast<std::uint32_t>(unitsPerInch), 2);
    Put(header, 0, 4);
    std::uint16_t checksum = 0;
    for (std::size_t at = 0; at < header.size(); at += 2) {
        checksum ^= static_cast<std::uint16_t>(static_cast<unsigned char>(header[at]) | static_cast<unsigned char>(header[at + 1]) << 8);
    }
    Put(header, checksum, 2);
    return header + BareWmf(width, height);
}

std::string Emf(int width, int height) {
    const std::string records = EmfRecord(39, {1, 0, 0x0000C0FF, 0}) + EmfRecord(37, {1}) +   // a solid brush, selected
                                EmfRecord(43, {5, 5, width - 5, height - 5}) +             // rectangle
                                EmfRecord(42, {0, 0, width / 2, height / 2}) +             // ellipse
                                EmfRecord(14, {0, 0, 20});                                 // end
    constexpr std::uint32_t kHeaderBytes = 108;
    std::string header;
    for (const std::uint32_t value : {1u, kHeaderBytes}) Put(header, value, 4);
    for (const int bound : {0, 0, width - 1, height - 1}) Put(header, static_cast<std::uint32_t>(bound), 4);
    for (const int frame : {0, 0, width * 2540 / 96, height * 2540 / 96}) Put(header, static_cast<std::uint32_t>(frame), 4);
    Put(header, 0x464D4520, 4);  // " EMF"
    Put(header, 0x10000, 4);
    Put(header, static_cast<std::uint32_t>(kHeaderBytes + records.size()), 4);
    Put(header, 6, 4);     // records
    Put(header, 2, 2);     // handles
    Put(header, 0, 2);
    for (const std::uint32_t value : {0u, 0u, 0u, 1024u, 768u, 320u, 240u, 0u, 0u, 0u, 320000u, 240000u}) Put(header, value, 4);
    return header + records;
}

}  // namespace pellorin::test
