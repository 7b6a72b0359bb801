#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/Companion.h"
#include "model/DesignerHeader.h"

namespace pellorin::site {

// Reads the properties a preview shows, from the header or, where the designer kept them there,
// from the binary companion, and collects a note for each one the companion could not give.
class PreviewProperties {
public:
    explicit PreviewProperties(const std::vector<model::CompanionFile>& companions) : companions_(companions) {}

    // The text's bytes; "..." where the companion cannot give it.
    std::string Text(const model::DesignerObject& object, std::string_view property);
    std::vector<std::string> List(const model::DesignerObject& object, std::string_view property);
    // A picture the companion holds; none where it holds none or cannot give it.
    model::CompanionPicture Picture(const model::DesignerObject& object, std::string_view property);

    // One sentence each, bytes of the header's code page; a companion that was not read is named once.
    std::vector<std::string> TakeNotes();

private:
    template <typename Read>
    auto FromCompanion(const model::DesignerObject& object, std::string_view property, Read read)
        -> decltype(read(std::string_view(), 0u).value);
    void Note(std::string note);

    const std::vector<model::CompanionFile>& companions_;
    std::vector<std::string> notes_;
    std::vector<std::string> unread_;  // companions already noted as not read
    std::size_t notesLeftOut_ = 0;
};

// The numbered blocks of a property group, by number: "Panels.Panel2.Text" and
// "Panels.Panel2.Object.Width" under the prefix "Panels.Panel" are block 2's "Text" and
// "Object.Width"; a prefix ending in "(" reads "ColumnHeader(2).Text". At most `most` blocks, the
// lowest numbers.
struct NumberedBlock {
    int number = 0;
    std::vector<std::pair<std::string_view, const model::DesignerProperty*>> fields;

    const model::DesignerProperty* Field(std::string_view name) const;
};
std::vector<NumberedBlock> NumberedBlocks(const model::DesignerObject& object, std::string_view prefix,
                                          std::size_t most = 100);

// The placeholder of a text that the companion cannot give.
inline constexpr std::string_view kMissingText = "...";

}  // namespace pellorin::site
