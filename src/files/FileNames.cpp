/*
 * Compares the end of a name with a tail, folding only A to Z so that the locale plays no part.
 */
#include "files/FileNames.h"

#include <algorithm>

namespace lumivane {

bool endsWithNoCase(std::string_view name, std::string_view lowerTail) {
    // A shorter name would make the unsigned subtraction below wrap, and substr would throw.
    if (name.size() < lowerTail.size()) return false;
    const std::string_view tail = name.substr(name.size() - lowerTail.size());
    return std::equal(tail.begin(), tail.end(), lowerTail.begin(),
                      [](char c, char lower) { return (c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) == lower; });
}

}  // namespace lumivane
