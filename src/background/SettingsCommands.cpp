/*
 * Describes the GSettings schema of each desktop that has one and builds the gsettings arguments
 * that set its picture. Both settingsCommands overloads end in the same one, which writes only
 * keys the installed schema lists and passes each path through variantText.
 */
#include "background/SettingsCommands.h"

#include <algorithm>

#include "background/BusCall.h"

namespace lumivane {

std::optional<SettingsSchema> settingsSchema(BackgroundWay way) {
    switch (way) {
        case BackgroundWay::GnomeSettings:
            return SettingsSchema{"org.gnome.desktop.background", "picture-uri", true, "picture-uri-dark",
                                  "picture-options"};
        case BackgroundWay::CinnamonSettings:
            return SettingsSchema{"org.cinnamon.desktop.background", "picture-uri", true, nullptr, "picture-options"};
        case BackgroundWay::MateSettings:
            return SettingsSchema{"org.mate.background", "picture-filename", false, nullptr, "picture-options"};
        default: return std::nullopt;
    }
}

std::vector<std::vector<std::string>> settingsCommands(const SettingsSchema& schema,
                                                       const std::vector<std::string>& keys,
                                                       const std::string& picturePath) {
    // One picture serves both modes, so a listed dark key receives the same file as the light one.
    return settingsCommands(schema, keys, SettingsPictures{picturePath, picturePath});
}

std::vector<std::vector<std::string>> settingsCommands(const SettingsSchema& schema,
                                                       const std::vector<std::string>& keys,
                                                       const SettingsPictures& pictures) {
    // The null test comes first because a schema may have no dark key, and comparing a string with
    // a null pointer is undefined.
    const auto has = [&](const char* key) { return key && std::find(keys.begin(), keys.end(), key) != keys.end(); };
    if (!has(schema.pictureKey)) return {};
    const auto value = [&](const std::string& path) { return variantText(schema.pictureIsUri ? fileUri(path) : path); };
    std::vector<std::vector<std::string>> commands;
    // The value carries its own single quotes, being GVariant text already.
    if (has(schema.placementKey)) commands.push_back({"set", schema.id, schema.placementKey, "'zoom'"});
    if (has(schema.darkPictureKey) && !pictures.dark.empty())
        commands.push_back({"set", schema.id, schema.darkPictureKey, value(pictures.dark)});
    if (!pictures.light.empty()) commands.push_back({"set", schema.id, schema.pictureKey, value(pictures.light)});
    return commands;
}

// The path /a/it's becomes '/a/it\'s'. This matters for plain paths, as fileUri already encodes
// quotes and backslashes.
std::string variantText(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        if (c == '\\' || c == '\'') quoted += '\\';
        quoted += c;
    }
    return quoted + "'";
}

}  // namespace lumivane
