#pragma once
#include <string>
#include <string_view>

namespace lumivane {

// Texts live as UTF-8 in memory and as Windows-1252 bytes in design files.

// Whether the code page has a byte for the character. The five undefined
// bytes stand for the C1 controls of the same number, so those count too.
bool cp1252CanHold(char32_t cp);

// UTF-8 to Windows-1252. A character the code page cannot hold becomes "?",
// and so does each byte that is not part of a well-formed UTF-8 sequence.
std::string utf8ToCp1252(std::string_view utf8);

// Windows-1252 to UTF-8. The five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the C1 controls of the same number,
// so any byte string comes back unchanged through utf8ToCp1252.
std::string cp1252ToUtf8(std::string_view bytes);

// Appends one code point as UTF-8.
void appendUtf8(std::string& out, char32_t cp);

}  // namespace lumivane
