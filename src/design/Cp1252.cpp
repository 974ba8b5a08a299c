/*
 * Converts text between UTF-8 and Windows-1252, one character at a time. Both directions, and the
 * test of what the code page can hold, share one table for the bytes 0x80..0x9F; outside that row
 * a byte and its code point are the same number. Towards Windows-1252, bytes are decoded to a code
 * point and then looked up as a byte; the way back takes the code point of each byte and encodes
 * it. Neither direction reports failure: what cannot be converted becomes "?".
 */
#include "design/Cp1252.h"

#include <array>
#include <cstdint>

namespace lumivane {
namespace {

// Code points of the bytes 0x80..0x9F; the undefined five keep their own number.
constexpr std::array<char32_t, 32> highControlRow = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t codePointOf(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return highControlRow[byte - 0x80];
    return byte;
}

// The byte that holds cp, or '?' when the code page has none.
char byteFor(char32_t cp) {
    // The code points 0x80..0x9F must go through the table: U+0081 stands at index 1 and gives
    // byte 0x81, while U+0080 is not in it and gives "?".
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (std::size_t i = 0; i < highControlRow.size(); ++i)
        if (highControlRow[i] == cp) return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

// Nothing here checks cp, so the caller must pass a valid code point. For example, 0x20AC takes
// the three-byte branch and comes out as E2 82 AC.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Agrees with byteFor on every code point. It is needed besides byteFor, whose "?" may also be a
// real question mark.
bool cp1252CanHold(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return true;
    for (const char32_t held : highControlRow)
        if (held == cp) return true;
    return false;
}

namespace {

bool isContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Decodes one well-formed sequence at `pos`, returning its length, or 0 when
// the bytes there are not one (overlong forms, surrogates and values beyond
// U+10FFFF included).
std::size_t decodeSequence(std::string_view s, std::size_t pos, char32_t& cp) {
    const auto lead = static_cast<unsigned char>(s[pos]);
    std::size_t length = 0;
    char32_t minimum = 0;
    // 0xC0 and 0xC1 could only begin overlong forms, and 0xF5 upwards only values beyond U+10FFFF,
    // so no branch takes them.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2; minimum = 0x80; cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3; minimum = 0x800; cp = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4; minimum = 0x10000; cp = lead & 0x07;
    } else {
        return 0;
    }
    if (s.size() - pos < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto b = static_cast<unsigned char>(s[pos + i]);
        if (!isContinuation(b)) return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    // The minimum catches overlong forms the lead byte lets through: E0 81 81 decodes to 0x41,
    // which is below 0x800.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return length;
}

}  // namespace

std::string utf8ToCp1252(std::string_view utf8) {
    std::string out;
    // Enough for the whole result, since each step takes at least one byte and adds exactly one.
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const auto b = static_cast<unsigned char>(utf8[pos]);
        if (b < 0x80) {
            out += static_cast<char>(b);
            ++pos;
            continue;
        }
        char32_t cp = 0;
        const std::size_t length = decodeSequence(utf8, pos, cp);
        if (length == 0) {
            // One "?" per stray byte; the next byte gets its own chance.
            out += '?';
            ++pos;
        } else {
            out += byteFor(cp);
            pos += length;
        }
    }
    return out;
}

std::string cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) appendUtf8(out, codePointOf(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace lumivane
