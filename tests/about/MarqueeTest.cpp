/*
 * Checks the about box's scrolling text and icon rhythm by calling tick() directly, with no timer
 * or window involved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "about/Marquee.h"

namespace lumivane {
namespace {

TEST(Marquee, TheTextIsTwoCopiesOfTheNoticeEachAfter33Spaces) {
    const std::string gap(33, ' ');
    EXPECT_EQ(marqueeText("Free to share."), gap + "Free to share." + gap + "Free to share.");
}

TEST(Marquee, ScrollsOneCharacterPerTickWithOneEmptyTickPerCycle) {
    Marquee marquee("abc");
    // Each tick drops one more leading character, so three characters take four ticks; the further
    // rounds show that it starts over.
    const std::vector<std::string> cycle = {"abc", "bc", "c", ""};
    for (int round = 0; round < 3; ++round) {
        for (const std::string& expected : cycle) {
            SCOPED_TRACE(testing::Message() << "round " << round << ", position " << marquee.position());
            EXPECT_EQ(marquee.tick(), expected);
        }
    }
}

TEST(Marquee, ACycleLastsTheTextsLengthPlusOneTicks) {
    Marquee marquee(marqueeText("Lumivane"));
    const std::size_t length = marquee.text().size();
    std::size_t emptyTicks = 0;
    // Runs two whole cycles. For a text of length n the empty ticks must be number n and number 2n
    // + 1, counted from zero.
    for (std::size_t i = 0; i < 2 * (length + 1); ++i) {
        if (marquee.tick().empty()) {
            ++emptyTicks;
            EXPECT_EQ(i % (length + 1), length) << i;
        }
    }
    EXPECT_EQ(emptyTicks, 2u);
    EXPECT_EQ(marquee.position(), 0u);
}

TEST(Marquee, TheIconShowsFullThreeHalfTwoEmptyThreeTicks) {
    IconCycle icon;
    std::string shown;
    // Twenty-four ticks make three turns of eight: three full, two half, three empty.
    for (int i = 0; i < 24; ++i) {
        switch (icon.tick()) {
            case IconStage::Full: shown += 'F'; break;
            case IconStage::Half: shown += 'H'; break;
            case IconStage::Empty: shown += 'E'; break;
        }
    }
    EXPECT_EQ(shown, "FFFHHEEE" "FFFHHEEE" "FFFHHEEE");
}

}  // namespace
}  // namespace lumivane
