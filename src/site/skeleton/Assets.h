#pragma once

#include <span>
#include <string_view>

namespace pellorin::site {

// A file every site holds as it is: the style sheet and the scripts of src/site/skeleton/assets,
// built into the program.
struct Asset {
    std::string_view name;   // "style.css"
    std::string_view bytes;
};

std::span<const Asset> SiteAssets();

}  // namespace pellorin::site
