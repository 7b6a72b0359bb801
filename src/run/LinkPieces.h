#pragma once

#include <string>
#include <string_view>

#include "run/ConversionContext.h"

namespace pellorin {

// <A HREF="href">text</A>, the href made safe inside its quotes.
void AppendLink(std::string& out, std::string_view href, std::string_view text);
// <A NAME="name"><STRONG><EM>name</EM></STRONG></A>: the target of the links to a procedure.
void AppendAnchor(std::string& out, std::string_view name);

// The start of every link written on the page `fromPage` (a page name as the functions below
// give it): the run's LinkPrefix, or, when the run writes relative links, "../" for each
// directory the page lies in.
std::string LinkBase(const ConversionContext& ctx, std::string_view fromPage);
// A page as a link names it: as it stands, or, for relative links, with "/" between its
// directories and every byte that a URL path does not take as it is percent-encoded.
std::string LinkTarget(const ConversionContext& ctx, std::string_view page);

// The lower-case page names that links use, and that the files are named after.
std::string ModulePage(std::string_view module);    // "2_mod.htm"
std::string FormPage(int form);                     // "3.htm", the layout page
std::string ListingPage(std::string_view base);     // "main.htm"

// The temporary files of a run, named like the pages they become, so that the passes that
// write them and the run that deletes them agree.
std::string ListingTemp(std::string_view base);     // "main.tmp"
std::string FormTemp(int form);                     // "3.tmp", the linked layout
std::string ModuleTemp(int module);                 // "2_mod.tmp"

}  // namespace pellorin

namespace pellorin {

// A form's listing name: its project entry less the four-character extension, kept inside the
// output directory. Of its components ("\" or "/" between them) those that are empty, ".",
// "..", or a drive ("C:") are dropped, and the rest joined with "\": ..\..\x.frm gives x and
// FORMS\MAIN.FRM gives FORMS\MAIN. An entry shorter than its extension is a run-time error.
std::string ListingBase(std::string_view entry);

}  // namespace pellorin
