// Where the settings file and the recently used list are, from the
// environment's values by the base directory rules.
#include "recent/StoreFiles.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

TEST(StoreFiles, ConfigAndDataHomesWhenAbsoluteElseTheHomesFolders) {
    struct Case {
        std::optional<std::string> configHome;
        std::optional<std::string> dataHome;
        std::optional<std::string> home;
        StoreFiles files;
    };
    const Case cases[] = {
        {"/cfg", "/data", "/home/ann", {"/cfg/lumivane/lumivane.conf", "/data/recently-used.xbel"}},
        {std::nullopt,
         std::nullopt,
         "/home/ann",
         {"/home/ann/.config/lumivane/lumivane.conf", "/home/ann/.local/share/recently-used.xbel"}},
        // The rules ignore a relative or empty value.
        {"cfg",
         "",
         "/home/ann",
         {"/home/ann/.config/lumivane/lumivane.conf", "/home/ann/.local/share/recently-used.xbel"}},
        {"/cfg", std::nullopt, std::nullopt, {"/cfg/lumivane/lumivane.conf", ""}},
        {std::nullopt, "/data", "", {"", "/data/recently-used.xbel"}},
        {std::nullopt, std::nullopt, std::nullopt, {"", ""}},
    };
    for (const Case& c : cases) {
        const StoreFiles files = storeFiles(c.configHome, c.dataHome, c.home);
        EXPECT_EQ(files.settings, c.files.settings)
            << c.configHome.value_or("(unset)") << " " << c.home.value_or("(unset)");
        EXPECT_EQ(files.recentlyUsed, c.files.recentlyUsed)
            << c.dataHome.value_or("(unset)") << " " << c.home.value_or("(unset)");
    }
}

}  // namespace
}  // namespace lumivane
