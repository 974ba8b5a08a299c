/*
 * Builds the bus calls that give Plasma its wallpapers, in two forms: a direct call for each
 * screen, or one script that covers them all. Both send to the same shell object and use the same
 * fill mode, and a picture's position in the list is its screen number. Nothing is sent from here;
 * the calls are only described.
 */
#include "background/PlasmaCalls.h"

#include <cstdint>

#include "background/DesktopWays.h"

namespace lumivane {
namespace {

// The type matters as well as the number: as std::int32_t it goes into the dictionary as an 'i'.
constexpr std::int32_t kCropToFill = 2;

BusCall shellCall(const char* method, std::vector<BusArgument> arguments) {
    return {kPlasmaService, "/PlasmaShell", "org.kde.PlasmaShell", method, std::move(arguments)};
}

}  // namespace

std::vector<BusCall> plasmaWallpaperCalls(const std::vector<std::string>& picturePerScreen) {
    std::vector<BusCall> calls;
    // The counter is unsigned 32-bit because it is sent as the last argument, which makes the
    // signature "sa{sv}u".
    for (std::uint32_t screen = 0; screen < picturePerScreen.size(); ++screen) {
        calls.push_back(shellCall(
            "setWallpaper",
            {BusArgument::plain(std::string("org.kde.image")),
             BusArgument::dictionary({{"Image", fileUri(picturePerScreen[screen])}, {"FillMode", kCropToFill}}),
             BusArgument::plain(screen)}));
    }
    return calls;
}

BusCall plasmaScriptCall(const std::vector<std::string>& picturePerScreen) {
    // The URIs hold no quote (fileUri writes it as %27), so they stand in
    // the script's quotes as they are.
    std::string pictures;
    for (std::size_t screen = 0; screen < picturePerScreen.size(); ++screen) {
        pictures += (screen ? ", '" : "'") + fileUri(picturePerScreen[screen]) + "'";
    }
    // Desktops with a negative screen or one past the list are skipped and keep their wallpaper:
    // with two pictures, screen 2 is left alone. The config group is chosen before writeConfig,
    // which writes into the current group.
    const std::string script = "var pictures = [" + pictures +
                               "];\n"
                               "var all = desktops();\n"
                               "for (var i = 0; i < all.length; ++i) {\n"
                               "    var d = all[i];\n"
                               "    if (d.screen < 0 || d.screen >= pictures.length) continue;\n"
                               "    d.wallpaperPlugin = 'org.kde.image';\n"
                               "    d.currentConfigGroup = ['Wallpaper', 'org.kde.image', 'General'];\n"
                               "    d.writeConfig('Image', pictures[d.screen]);\n"
                               "    d.writeConfig('FillMode', " +
                               std::to_string(kCropToFill) +
                               ");\n"
                               "}\n";
    return shellCall("evaluateScript", {BusArgument::plain(script)});
}

}  // namespace lumivane
