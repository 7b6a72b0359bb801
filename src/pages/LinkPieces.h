#pragma once

#include <string>
#include <string_view>

namespace pellorin {

// <A HREF="href">text</A>, the href made safe inside its quotes.
void AppendLink(std::string& out, std::string_view href, std::string_view text);
// <A NAME="name"><STRONG><EM>name</EM></STRONG></A>: the target of the links to a procedure.
void AppendAnchor(std::string& out, std::string_view name);

// The lower-case page names that links use, and that the files are named after.
std::string ModulePage(std::string_view module);    // "2_mod.htm"
std::string FormPage(int form);                     // "3.htm", the layout page
std::string ListingPage(std::string_view base);     // "main.htm"

}  // namespace pellorin

namespace pellorin {

// A form's listing name: its project entry less the four-character extension, kept inside the
// output directory. Of its components ("\" or "/" between them) those that are empty, ".",
// "..", or a drive ("C:") are dropped, and the rest joined with "\": ..\..\x.frm gives x and
// FORMS\MAIN.FRM gives FORMS\MAIN. An entry shorter than its extension is a run-time error.
std::string ListingBase(std::string_view entry);

}  // namespace pellorin
