#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/DesignerHeader.h"
#include "model/EntryFiles.h"
#include "platform/FileSystem.h"

namespace pellorin::model {

// A binary file beside a form (.frx), user control (.ctx), designer (.dsx), property page (.pgx)
// or user document (.dox) that its header's properties point into.
struct CompanionFile {
    std::string name;     // as the header names it: "frmAbout.frx"
    std::string bytes;    // the whole file; empty when it was not read
    std::string problem;  // why it was not read: "file not found"; empty when it was
};

// Where a property's value lies in a companion: `"frmAbout.frx":05AE`, `$"frmAbout.frx":05AE`
// (text), or VB3's unquoted `FRMMAIN.FRX:0000`.
struct CompanionReference {
    std::string file;
    std::uint32_t offset = 0;
};

std::optional<CompanionReference> CompanionReferenceOf(std::string_view value);

// Reads every companion the header's properties name, found beside `designerPath` in any letter
// case. Only a bare file name with a companion's extension is looked for: nothing is read from
// another directory because a header says so, and a companion obeys the project's rules as the
// files it lists do: within the source root, links followed, and within the largest size.
std::vector<CompanionFile> ReadCompanions(FileSystem& fs, const std::string& designerPath, const DesignerHeader& header,
                                          const ReadRules& rules);

const CompanionFile* FindCompanion(const std::vector<CompanionFile>& companions, std::string_view name);

// A record read from a companion, or why it could not be: no reading goes past the file's end.
template <typename T>
struct CompanionValue {
    std::optional<T> value;
    std::string problem;
};

// Text (Caption, Text, Tag ...): bytes of the file's code page behind a length of one byte, of
// 0xFF and two bytes, of two or of four bytes; text never holds a NUL, which tells them apart.
CompanionValue<std::string> CompanionText(std::string_view file, std::uint32_t offset);

// List and ItemData's kin: a two-byte count, then each item behind a length of two bytes or one.
CompanionValue<std::vector<std::string>> CompanionList(std::string_view file, std::uint32_t offset);

// Missing: the property names a picture that its companion could not give.
enum class PictureFormat { None, Missing, Bmp, Dib, Ico, Cur, Gif, Jpeg, Png, Wmf, Emf, Unknown };

const char* PictureFormatName(PictureFormat format);

struct CompanionPicture {
    PictureFormat format = PictureFormat::None;  // None: the property holds no picture
    std::string_view data;                       // the image's bytes, within the companion's
};

// Picture, Icon, DownPicture, DragIcon, an image list's images ...: the image behind its header (a
// four-byte size, "lt\0\0" and the image's four-byte size), behind "lt\0\0" and its size without
// the first, or behind a four-byte size alone.
CompanionValue<CompanionPicture> CompanionPictureAt(std::string_view file, std::uint32_t offset);

PictureFormat PictureFormatOf(std::string_view data);

// The little-endian number of `width` bytes at `at`, which the caller has checked lie in `bytes`.
std::uint32_t LittleEndian(std::string_view bytes, std::size_t at, std::size_t width);

}  // namespace pellorin::model
