#pragma once
#include <string_view>

namespace lumivane {

// Whether a file's name ends in `lowerTail` (given in lower case), the
// name's ASCII letters in any case: ".PNG" and ".Png" end in ".png".
bool endsWithNoCase(std::string_view name, std::string_view lowerTail);

}  // namespace lumivane
