#include "model/Companion.h"

#include <array>
#include <charconv>

#include "model/Names.h"
#include "platform/PathText.h"
#include "platform/RunTimeError.h"

namespace pellorin::model {

namespace {

constexpr std::string_view kCompanionExtensions[] = {".frx", ".ctx", ".dsx", ".pgx", ".dox"};
constexpr const char* kPastTheEnd = "runs past the end of the file";

bool HasCompanionExtension(std::string_view name) {
    for (std::string_view extension : kCompanionExtensions) {
        if (name.size() > extension.size() &&
            EqualsIgnoringAsciiCase(name.substr(name.size() - extension.size()), extension)) {
            return true;
        }
    }
    return false;
}

// The `length` bytes after a prefix of `prefix` bytes at the start of `record`, when they fit.
std::optional<std::string_view> Counted(std::string_view record, std::size_t prefix, std::size_t length) {
    if (record.size() < prefix || record.size() - prefix < length) return std::nullopt;
    return record.substr(prefix, length);
}

bool HoldsNul(std::string_view text) { return text.find('\0') != std::string_view::npos; }

// A length-prefixed text at the start of `record`, and how many bytes it took.
std::optional<std::string_view> PrefixedText(std::string_view record, std::size_t& used) {
    struct Prefix {
        std::size_t skip;   // bytes before the length
        std::size_t width;  // of the length
    };
    // 0xFF and a two-byte length first: its byte is no length of a shorter text.
    const bool escaped = !record.empty() && static_cast<unsigned char>(record[0]) == 0xFF;
    constexpr std::array<Prefix, 4> kPrefixes = {{{1, 2}, {0, 1}, {0, 2}, {0, 4}}};
    for (std::size_t n = escaped ? 0 : 1; n < kPrefixes.size(); ++n) {
        const auto [skip, width] = kPrefixes[n];
        if (record.size() < skip + width) continue;
        const std::optional<std::string_view> text = Counted(record, skip + width, LittleEndian(record, skip, width));
        if (text && !HoldsNul(*text)) {
            used = skip + width + text->size();
            return text;
        }
    }
    return std::nullopt;
}

std::optional<std::string_view> RecordAt(std::string_view file, std::uint32_t offset) {
    if (offset >= file.size()) return std::nullopt;
    return file.substr(offset);
}

}  // namespace

std::uint32_t LittleEndian(std::string_view bytes, std::size_t at, std::size_t width) {
    std::uint32_t value = 0;
    for (std::size_t n = width; n-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[at + n]);
    return value;
}

std::optional<CompanionReference> CompanionReferenceOf(std::string_view value) {
    if (!value.empty() && value.front() == '$') value.remove_prefix(1);
    const std::size_t colon = value.rfind(':');
    if (colon == std::string_view::npos) return std::nullopt;
    std::string_view file = value.substr(0, colon);
    if (file.size() >= 2 && file.front() == '"' && file.back() == '"') file = file.substr(1, file.size() - 2);
    const std::string_view digits = value.substr(colon + 1);
    CompanionReference reference;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), reference.offset, 16);
    if (error != std::errc() || end != digits.data() + digits.size() || !HasCompanionExtension(file)) return std::nullopt;
    reference.file = std::string(file);
    return reference;
}

std::vector<CompanionFile> ReadCompanions(FileSystem& fs, const std::string& designerPath, const DesignerHeader& header,
                                          const ReadRules& rules) {
    std::vector<CompanionFile> companions;
    for (const DesignerObject& object : header.objects) {
        for (const DesignerProperty& property : object.properties) {
            const std::optional<CompanionReference> reference = CompanionReferenceOf(property.value);
            if (!reference || FindCompanion(companions, reference->file) != nullptr) continue;
            CompanionFile& companion = companions.emplace_back();
            companion.name = reference->file;
            if (companion.name.find_first_of("\\/") != std::string::npos) {
                companion.problem = "not beside its designer file";
                continue;
            }
            const std::string path = std::string(ParentOf(designerPath)) + "/" + companion.name;
            try {
                companion.problem = rules.Refusal(companion.name, fs.RealPath(path));
                if (companion.problem.empty()) companion.bytes = fs.ReadBytes(path, rules.mostFileBytes);
            } catch (const RunTimeError& error) {
                companion.problem = ErrorText(error.Code());
            }
        }
    }
    return companions;
}

const CompanionFile* FindCompanion(const std::vector<CompanionFile>& companions, std::string_view name) {
    for (const CompanionFile& companion : companions) {
        if (EqualsIgnoringAsciiCase(companion.name, name)) return &companion;
    }
    return nullptr;
}

CompanionValue<std::string> CompanionText(std::string_view file, std::uint32_t offset) {
    const std::optional<std::string_view> record = RecordAt(file, offset);
    if (!record) return {std::nullopt, kPastTheEnd};
    std::size_t used = 0;
    const std::optional<std::string_view> text = PrefixedText(*record, used);
    if (!text) return {std::nullopt, "holds no text there"};
    return {std::string(*text), {}};
}

CompanionValue<std::vector<std::string>> CompanionList(std::string_view file, std::uint32_t offset) {
    const std::optional<std::string_view> record = RecordAt(file, offset);
    if (!record || record->size() < 2) return {std::nullopt, kPastTheEnd};
    const std::uint32_t count = LittleEndian(*record, 0, 2);
    // Each item takes a byte at least: a count beyond the file is no list.
    if (count > record->size()) return {std::nullopt, "holds no list there"};
    for (const std::size_t width : {2, 1}) {
        std::vector<std::string> items;
        std::size_t at = 2;
        while (items.size() < count) {
            if (record->size() < at + width) break;
            const std::optional<std::string_view> item = Counted(record->substr(at), width, LittleEndian(*record, at, width));
            if (!item || HoldsNul(*item)) break;
            items.emplace_back(*item);
            at += width + item->size();
        }
        if (items.size() == count) return {std::move(items), {}};
    }
    return {std::nullopt, "holds no list there"};
}

const char* PictureFormatName(PictureFormat format) {
    switch (format) {
    case PictureFormat::None: return "none";
    case PictureFormat::Missing: return "missing";
    case PictureFormat::Bmp: return "BMP";
    case PictureFormat::Dib: return "DIB";
    case PictureFormat::Ico: return "ICO";
    case PictureFormat::Cur: return "CUR";
    case PictureFormat::Gif: return "GIF";
    case PictureFormat::Jpeg: return "JPEG";
    case PictureFormat::Png: return "PNG";
    case PictureFormat::Wmf: return "WMF";
    case PictureFormat::Emf: return "EMF";
    case PictureFormat::Unknown: return "unknown";
    }
    return "unknown";
}

PictureFormat PictureFormatOf(std::string_view data) {
    const auto starts = [&](std::string_view magic) { return data.substr(0, magic.size()) == magic; };
    using namespace std::string_view_literals;
    if (starts("BM")) return PictureFormat::Bmp;
    if (starts("\0\0\1\0"sv)) return PictureFormat::Ico;
    if (starts("\0\0\2\0"sv)) return PictureFormat::Cur;
    if (starts("GIF8")) return PictureFormat::Gif;
    if (starts("\xFF\xD8\xFF")) return PictureFormat::Jpeg;
    if (starts("\x89PNG")) return PictureFormat::Png;
    if (starts("\xD7\xCD\xC6\x9A") || starts("\1\0\x09\0"sv) || starts("\2\0\x09\0"sv)) return PictureFormat::Wmf;
    if (data.size() >= 44 && starts("\1\0\0\0"sv) && data.substr(40, 4) == " EMF") return PictureFormat::Emf;
    if (data.size() >= 4) {
        const std::uint32_t header = LittleEndian(data, 0, 4);
        if (header == 12 || header == 40 || header == 52 || header == 56 || header == 108 || header == 124) {
            return PictureFormat::Dib;
        }
    }
    return PictureFormat::Unknown;
}

CompanionValue<CompanionPicture> CompanionPictureAt(std::string_view file, std::uint32_t offset) {
    const std::optional<std::string_view> record = RecordAt(file, offset);
    if (!record || record->size() < 4) return {std::nullopt, kPastTheEnd};
    std::optional<std::string_view> data;
    using namespace std::string_view_literals;
    const auto known = [](std::optional<std::string_view> bytes) {
        return bytes && PictureFormatOf(*bytes) != PictureFormat::Unknown;
    };
    if (record->size() >= 12 && record->substr(4, 4) == "lt\0\0"sv) {
        data = Counted(*record, 12, LittleEndian(*record, 8, 4));
    } else if (record->size() >= 8 && record->substr(0, 4) == "lt\0\0"sv) {
        data = Counted(*record, 8, LittleEndian(*record, 4, 4));  // the picture's own header without the record's size
    } else if (const auto sized = Counted(*record, 4, LittleEndian(*record, 0, 4)); known(sized) || !known(record)) {
        data = sized;
    } else {
        data = record;  // an image without a header of its own: it knows its own size
    }
    if (!data) return {std::nullopt, kPastTheEnd};
    CompanionPicture picture;
    picture.data = *data;
    picture.format = data->empty() ? PictureFormat::None : PictureFormatOf(*data);
    return {picture, {}};
}

}  // namespace pellorin::model
