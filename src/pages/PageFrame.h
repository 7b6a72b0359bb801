#pragma once

#include <string>
#include <string_view>

#include "platform/Clock.h"
#include "platform/FileSystem.h"

namespace pellorin {

// Which of the BODY line and the CODE line the header writes first.
enum class FrameOrder { BodyThenCode, CodeThenBody };

// Nine lines: the signature (the clock read once), title, heading and rule. The title and
// heading texts are written as given. A character set, when there is one, adds a tenth line
// that declares it, at the start of the head.
void WritePageHeader(TextWriter& page, Clock& clock, std::string_view version, std::string_view title,
                     std::string_view heading, FrameOrder order, std::string_view charset = {});
// Seven lines, with the signature again (the clock read once more).
void WritePageFooter(TextWriter& page, Clock& clock, std::string_view version);

}  // namespace pellorin
