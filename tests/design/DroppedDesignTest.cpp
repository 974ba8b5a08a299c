/*
 * Checks which dropped items droppedDesignPath accepts: it gives back the path when the list holds
 * exactly one local file whose name ends in .lmv, in capitals or not, and nullopt for the other
 * lists in the table. One loop runs the whole table, so a further rule needs only a further row.
 */
#include "design/DroppedDesign.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace lumivane {
namespace {

TEST(DroppedDesign, OnlyOneLocalDesignFileIsTaken) {
    // Rows that leave out the second member stand for plain files. The path that ends in a slash
    // leaves it out too, so it has to be refused by its text alone.
    const DroppedItem design{"/home/ann/sky.lmv"};
    const struct {
        const char* what;
        std::vector<DroppedItem> items;
        std::optional<std::string> expected;
    } cases[] = {
        {"a design", {design}, "/home/ann/sky.lmv"},
        {"its extension in capitals", {{"/home/ann/SKY.LMV"}}, "/home/ann/SKY.LMV"},
        {"its extension in mixed case", {{"/home/ann/sky.Lmv"}}, "/home/ann/sky.Lmv"},
        {"spaces and accents in the name", {{"/home/ann/Grüße an Oma.lmv"}}, "/home/ann/Grüße an Oma.lmv"},
        {"a dotted folder above", {{"/home/ann/old.lmv.d/sky.lmv"}}, "/home/ann/old.lmv.d/sky.lmv"},
        {"a picture", {{"/home/ann/sky.png"}}, std::nullopt},
        {"a design's name with more after it", {{"/home/ann/sky.lmv.png"}}, std::nullopt},
        {"a longer extension", {{"/home/ann/sky.lmvx"}}, std::nullopt},
        {"no dot before the extension", {{"/home/ann/skylmv"}}, std::nullopt},
        {"a folder named like a design", {{"/home/ann/designs.lmv", true}}, std::nullopt},
        {"a folder's path with its slash", {{"/home/ann/designs.lmv/"}}, std::nullopt},
        {"a remote address", {{""}}, std::nullopt},
        {"nothing", {}, std::nullopt},
        {"two designs", {design, {"/home/ann/sea.lmv"}}, std::nullopt},
        {"a design and a picture", {design, {"/home/ann/sky.png"}}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(droppedDesignPath(c.items), c.expected) << c.what;
}

}  // namespace
}  // namespace lumivane
