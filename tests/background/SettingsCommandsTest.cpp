// The gsettings command lines each desktop's schema takes.
#include <gtest/gtest.h>

#include "background/SettingsCommands.h"

namespace lumivane {
namespace {

// Checks how a picture path becomes the argument lists for gsettings, without running the tool.
// settingsSchema picks a schema for a desktop, or none, and settingsCommands turns that schema,
// the keys it is found to have and the pictures into one "set" per key. The placement comes first,
// then the dark picture, then the light one, and the lists are compared whole, so a change of
// order fails as a missing command does. A key absent from the list gets no command, and without
// the picture key there are no commands at all.
TEST(SettingsCommands, SettingsSetPlacementDarkPictureAndPictureWhereTheSchemaHasThem) {
    const std::vector<std::string> gnome43 = {"color-shading-type", "picture-options", "picture-uri",
                                              "picture-uri-dark", "primary-color"};
    // The apostrophe is percent-encoded as %27 here, so the quoted value needs no backslash;
    // MATE's plain path keeps the apostrophe and has to escape it.
    const std::string uri = "'file:///b/O%27Brien.png'";
    struct Case {
        BackgroundWay way;
        std::vector<std::string> keys;
        std::vector<std::vector<std::string>> commands;
    };
    const Case cases[] = {
        {BackgroundWay::GnomeSettings,
         gnome43,
         {{"set", "org.gnome.desktop.background", "picture-options", "'zoom'"},
          {"set", "org.gnome.desktop.background", "picture-uri-dark", uri},
          {"set", "org.gnome.desktop.background", "picture-uri", uri}}},
        // Before GNOME 42 there is no dark-mode picture.
        {BackgroundWay::GnomeSettings,
         {"picture-options", "picture-uri"},
         {{"set", "org.gnome.desktop.background", "picture-options", "'zoom'"},
          {"set", "org.gnome.desktop.background", "picture-uri", uri}}},
        {BackgroundWay::CinnamonSettings,
         {"picture-options", "picture-uri"},
         {{"set", "org.cinnamon.desktop.background", "picture-options", "'zoom'"},
          {"set", "org.cinnamon.desktop.background", "picture-uri", uri}}},
        // MATE takes a plain path.
        {BackgroundWay::MateSettings,
         {"picture-filename", "picture-options"},
         {{"set", "org.mate.background", "picture-options", "'zoom'"},
          {"set", "org.mate.background", "picture-filename", "'/b/O\\'Brien.png'"}}},
        // Without its picture key the schema is not this desktop's.
        {BackgroundWay::GnomeSettings, {"picture-options"}, {}},
        {BackgroundWay::GnomeSettings, {}, {}},
    };
    for (const Case& c : cases) {
        const std::optional<SettingsSchema> schema = settingsSchema(c.way);
        ASSERT_TRUE(schema);
        EXPECT_EQ(settingsCommands(*schema, c.keys, "/b/O'Brien.png"), c.commands)
            << schema->id << " " << c.keys.size();
    }
    // Plasma has no gsettings schema, so the caller gets an empty optional and must test it before
    // use.
    EXPECT_FALSE(settingsSchema(BackgroundWay::Plasma));
    // Backslash and apostrophe are both escaped before the quotes go round: a\b'c becomes
    // 'a\\b\'c'.
    EXPECT_EQ(variantText("a\\b'c"), "'a\\\\b\\'c'");
}

// Light and dark mode apart: each key its own picture, and an empty one
// leaves its key as it is; a schema without the dark key gets the light one.
TEST(SettingsCommands, EachModeGetsItsOwnPictureOrIsLeftAsItIs) {
    const SettingsSchema gnome = *settingsSchema(BackgroundWay::GnomeSettings);
    const std::vector<std::string> keys = {"picture-options", "picture-uri", "picture-uri-dark"};
    const std::vector<std::string> placement = {"set", "org.gnome.desktop.background", "picture-options", "'zoom'"};
    const std::vector<std::string> light = {"set", "org.gnome.desktop.background", "picture-uri", "'file:///l.png'"};
    const std::vector<std::string> dark = {"set", "org.gnome.desktop.background", "picture-uri-dark",
                                           "'file:///d.png'"};
    struct Case {
        std::vector<std::string> keys;
        SettingsPictures pictures;
        std::vector<std::vector<std::string>> commands;
    };
    // An empty dark path drops only the dark command and an empty light path only the light one,
    // while the placement is still set. In the last case the schema lacks picture-uri-dark, so
    // /d.png is dropped without an error.
    const Case cases[] = {
        {keys, {"/l.png", "/d.png"}, {placement, dark, light}},
        {keys, {"", "/d.png"}, {placement, dark}},
        {keys, {"/l.png", ""}, {placement, light}},
        {{"picture-options", "picture-uri"}, {"/l.png", "/d.png"}, {placement, light}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(settingsCommands(gnome, c.keys, c.pictures), c.commands)
            << c.pictures.light << "|" << c.pictures.dark << " " << c.keys.size();
}

}  // namespace
}  // namespace lumivane
