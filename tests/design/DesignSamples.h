#pragma once
// Designs and byte readers shared by the design file tests.
#include <cstddef>
#include <cstdint>
#include <string>

#include "model/AppState.h"
#include "model/Design.h"

namespace lumivane::test {

inline std::int16_t le16(const std::string& bytes, std::size_t offset) {
    return static_cast<std::int16_t>(static_cast<unsigned char>(bytes.at(offset)) |
                                     static_cast<unsigned char>(bytes.at(offset + 1)) << 8);
}

inline std::int32_t le32(const std::string& bytes, std::size_t offset) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i)
        v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes.at(offset + i))) << (8 * i);
    return static_cast<std::int32_t>(v);
}

// A design with every field away from its default, non-ASCII and multi-line
// texts, and one text of a single space.
inline Design sampleDesign() {
    Design d;
    d.pictureLeft = -120;
    d.pictureTop = 2400;
    d.pictureWidth = 7200;
    d.pictureHeight = 3600;
    d.pattern = 7;
    d.orientation = -1;
    d.slant = -4;
    d.midPosition = 13;
    d.repeatX = 3;
    d.repeatY = 5;
    d.rainbowMode = 4;
    d.colors = {RgbColor{1, 2, 3}, RgbColor{250, 128, 0}, RgbColor{17, 34, 51}};
    for (int i = 0; i < textItemCount; ++i) {
        TextItem& t = d.textItems[i];
        t.text = "Item " + std::to_string(i);
        t.fontName = i % 2 ? "Times New Roman" : "Courier New";
        t.fontSize = static_cast<std::int16_t>(8 + i * 12);
        t.color = RgbColor{i * 16, 255 - i * 16, i};
        t.bold = i & 1;
        t.italic = (i >> 1) & 1;
        t.underline = (i >> 2) & 1;
        t.strikethrough = (i >> 3) & 1;
        t.x = static_cast<std::int16_t>(-5 + i * 30);
        t.y = static_cast<std::int16_t>(300 - i * 19);
    }
    d.textItems[0].text = "Grüße €";
    d.textItems[1].text = "Line one\r\nLine two";
    d.textItems[2].text = " ";
    d.textItems[3].text = "";
    d.textItems[4].fontName = "Gill Sans Ærø";
    d.borders = {BorderSide{0, {0, 0, 0}}, BorderSide{12, {255, 0, 0}},
                 BorderSide{100, {0, 255, 0}}, BorderSide{1, {9, 8, 7}}};
    return d;
}

// A state whose design and rainbow choice differ from anything the tests
// read, so any change a failed read makes shows.
inline AppState distinctiveState() {
    AppState s;
    s.design.pattern = 9;
    s.design.textItems[5].text = "kept";
    s.design.borders[2].width = 33;
    s.working.rainbowPalette = 0;
    s.working.rainbowInverse = 1;
    return s;
}

}  // namespace lumivane::test
