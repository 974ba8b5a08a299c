#pragma once
#include <optional>
#include <string>
#include <vector>

#include "background/DesktopWays.h"

namespace lumivane {

// A desktop that keeps its background in GSettings: the schema, and the keys
// of the picture (a file:// URI, or a plain path for MATE), of the picture
// dark mode shows (GNOME 42 and later) and of its placement.
struct SettingsSchema {
    const char* id;
    const char* pictureKey;
    bool pictureIsUri;
    const char* darkPictureKey;  // null where the desktop has none
    const char* placementKey;
};

// The schema of a settings way; nothing for another way.
std::optional<SettingsSchema> settingsSchema(BackgroundWay way);

// The gsettings command lines (without the program) that set the picture:
// "set SCHEMA KEY VALUE" for its placement (zoom: the picture fills the
// screen, cropped), its dark-mode picture where the schema has the key, and
// the picture itself last, so the desktop loads it once. Nothing when the
// schema's keys (gsettings list-keys) lack the picture key: not this desktop.
std::vector<std::vector<std::string>> settingsCommands(const SettingsSchema& schema,
                                                       const std::vector<std::string>& keys,
                                                       const std::string& picturePath);

// The pictures of a setting for light and dark mode; an empty one leaves
// that mode's picture as it is.
struct SettingsPictures {
    std::string light;
    std::string dark;
};

// The same with a picture of its own for dark mode, where the schema keeps
// one: its placement first, then the dark picture, then the light one. A
// schema without a dark-mode key gets the light picture alone, and nothing
// when there is none.
std::vector<std::vector<std::string>> settingsCommands(const SettingsSchema& schema,
                                                       const std::vector<std::string>& keys,
                                                       const SettingsPictures& pictures);

// A string as GVariant text, which gsettings set reads: in single quotes,
// with backslashes and quotes escaped.
std::string variantText(const std::string& text);

}  // namespace lumivane
