/*
 * Draws the toolbar buttons' faces as images and reads their pixels back, to check the light and
 * dark edges, the shift of the symbol when pressed, and that no two symbols are alike.
 */
#include <QImage>
#include <gtest/gtest.h>
#include <set>

#include "console/ConsoleLayout.h"
#include "console/ui/ButtonFaces.h"

namespace lumivane {
namespace {

// A QRgb is laid out as 0xAARRGGBB, so the leading ff, full opacity, is part of each comparison.
constexpr QRgb kFace = 0xffc0c0c0;
constexpr QRgb kWhite = 0xffffffff;
constexpr QRgb kBlack = 0xff000000;

TEST(ButtonFaces, ReleasedIsRaisedAndPressedIsSunk) {
    for (int i = 0; i < kToolbarButtonCount; ++i) {
        SCOPED_TRACE(i);
        const QImage up = toolbarButtonFace(i, ButtonLook::Released);
        const QImage down = toolbarButtonFace(i, ButtonLook::Pressed);
        ASSERT_EQ(up.size(), QSize(20, 20));
        ASSERT_EQ(down.size(), QSize(20, 20));
        // Light top-left and dark bottom-right when raised; the other way round when pressed.
        EXPECT_EQ(up.pixel(10, 0), kWhite);
        EXPECT_EQ(up.pixel(0, 10), kWhite);
        EXPECT_EQ(up.pixel(10, 19), kBlack);
        EXPECT_EQ(up.pixel(19, 10), kBlack);
        EXPECT_EQ(down.pixel(10, 0), kBlack);
        EXPECT_EQ(down.pixel(0, 10), kBlack);
        EXPECT_EQ(down.pixel(10, 19), kWhite);
        EXPECT_EQ(down.pixel(19, 10), kWhite);
        // The symbol sinks one pixel down and to the right with the face.
        EXPECT_EQ(up.copy(2, 2, 16, 16), down.copy(3, 3, 16, 16));
    }
}

TEST(ButtonFaces, TenDifferentSymbolsOnTheGreyFace) {
    std::set<QByteArray> symbols;
    for (int i = 0; i < kToolbarButtonCount; ++i) {
        const QImage symbol = toolbarButtonFace(i, ButtonLook::Released).copy(2, 2, 16, 16);
        int drawn = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) drawn += symbol.pixel(x, y) != kFace;
        EXPECT_GT(drawn, 30) << i;  // a symbol, not a stray pixel
        // QByteArray copies the pixels, so they outlast this round's image. The set merges equal
        // entries, and two buttons with the same symbol would lower the count checked below.
        symbols.insert(QByteArray(reinterpret_cast<const char*>(symbol.constBits()), symbol.sizeInBytes()));
    }
    EXPECT_EQ(symbols.size(), 10u);

    // Index 10 lies past the last button and gives a face without a symbol. That it is grey
    // throughout also shows that the edges do not reach into this area, so the pixels counted
    // above belong to the symbols.
    const QImage blank = toolbarButtonFace(10, ButtonLook::Released).copy(2, 2, 16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) ASSERT_EQ(blank.pixel(x, y), kFace);
}

}  // namespace
}  // namespace lumivane
