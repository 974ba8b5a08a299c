#pragma once
#include <string>
#include <string_view>

namespace lumivane {

// A multi-line text box breaks its lines with "\n"; text items keep the
// "\r\n" breaks that design files have always held.

// An item's text for its box: "\r\n", and a lone "\r" or "\n", become "\n".
std::string boxTextFromItem(std::string_view itemText);

// A box's text for its item: every "\n" becomes "\r\n".
std::string itemTextFromBox(std::string_view boxText);

}  // namespace lumivane
