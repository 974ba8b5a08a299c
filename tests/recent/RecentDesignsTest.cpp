// Which of the desktop's recently used files the Designs window shows.
#include <gtest/gtest.h>

#include <fstream>

#include "recent/RecentDesigns.h"
#include "support/TempFolder.h"

namespace lumivane::test {
namespace {

TEST(RecentDesigns, DesignsStillThereMostRecentFirstEachOnceUpToTheLimit) {
    TempFolder temp("lumivane-recent-designs");
    const std::string a = temp.path("a.lmv"), b = temp.path("b.dat"), c = temp.path("c.LMV"), d = temp.path("d.lmv");
    const std::string picture = temp.path("p.png");
    for (const std::string& file : {a, b, c, d, picture}) std::ofstream(file) << "x";
    const std::string design = "application/x-lumivane-design";
    const std::vector<RecentBookmark> entries = {
        {a, design, 100},
        {b, design, 300},                // the type says design, whatever its name
        {c, "application/octet-stream", 200},  // the name says design
        {picture, "image/png", 400},     // another program's file
        {temp.path("gone.lmv"), design, 500},
        {"", design, 600},               // not a local file
        {a, design, 50},                 // once only
        {d, design, 10},
    };
    EXPECT_EQ(recentDesigns(entries, 10), (std::vector<std::string>{b, c, a, d}));
    EXPECT_EQ(recentDesigns(entries, 2), (std::vector<std::string>{b, c}));
    EXPECT_TRUE(recentDesigns({}, 5).empty());
}

}  // namespace
}  // namespace lumivane::test
